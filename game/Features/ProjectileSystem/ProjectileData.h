#pragma once
#include <cstdint>

#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::ProjectileSystem::Src {

/// The flight record of one kind of shot, authored on its ProjectileScriptableObject.
class ProjectileData {
public:
    /// Authored but not read: a shot carries the hero's damage instead.
    std::int32_t Damage() const { return _damage; }
    /// Seconds from launch to arrival.
    float Duration() const { return _duration; }

    static void Describe(Engine::Serialization::TypeBuilder<ProjectileData>& type) {
        type.Field("Damage", &ProjectileData::_damage).Min(0);
        type.Field("Duration", &ProjectileData::_duration).Min(0);
    }

private:
    std::int32_t _damage = 0;
    float _duration = 0.5f;
};

} // namespace Game::Features::ProjectileSystem::Src
