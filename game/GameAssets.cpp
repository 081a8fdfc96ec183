#include "game/GameAssets.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetsFolder.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/GameTypes.h"

namespace Game {

Engine::Serialization::AssetDatabase& GameAssets() {
    // Kept for the whole process on purpose: assets outlive every scene, and tearing them down
    // among other statics at exit would gain nothing.
    static Engine::Serialization::AssetDatabase* database = [] {
        RegisterGameTypes();
        auto* loaded = new Engine::Serialization::AssetDatabase(Engine::Serialization::TypeRegistry::Global());
        for (const auto& error : loaded->LoadFolder(Engine::IO::LocateAssetsFolder()))
            Engine::Log::Error(error.Line());
        for (const auto& warning : loaded->Warnings()) Engine::Log::Warning(warning.Line());
        return loaded;
    }();
    return *database;
}

Engine::GameObject* InstantiateTemplate(Engine::Scene& scene, std::string_view path, Engine::GameObject* parent) {
    const auto* document = GameAssets().FindTemplate(path);
    if (!document) {
        Engine::Log::Error("The scene needs the template \"" + std::string(path) + "\", which was not loaded.");
        return nullptr;
    }
    return &Engine::Serialization::Instantiate(*document, scene, parent ? &parent->GetTransform() : nullptr);
}

} // namespace Game
