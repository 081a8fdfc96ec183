#pragma once
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>
#include <string_view>

namespace Game::Main {

/// Fills a scene reference of `owner` as the scene's author would: from the first object of the
/// field's type in the scene, inactive ones included. A missing one is reported by its field name
/// ("Owner: the scene has nothing for _field.").
template <class T>
void FillFromScene(const Engine::Scene& scene, Engine::Ref<T>& field, std::string_view owner, std::string_view fieldName) {
    field = scene.FindObjectOfType<T>(true);
    if (!field) Engine::Log::Error(std::string(owner) + ": the scene has nothing for " + std::string(fieldName) + ".");
}

} // namespace Game::Main
