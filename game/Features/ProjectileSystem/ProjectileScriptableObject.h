#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/ProjectileSystem/Projectile.h"
#include "game/Features/ProjectileSystem/ProjectileData.h"

namespace Game::Features::ProjectileSystem::Src {

/// One kind of shot: the template every shot is made from and how it flies.
class ProjectileScriptableObject : public Engine::Serialization::DataAsset {
public:
    /// The shot's template; its root carries a Projectile.
    const Engine::Serialization::TemplateRef<Projectile>& Prefab() const { return _prefab; }

    /// How the shot flies.
    ::Game::Features::ProjectileSystem::Src::ProjectileData ProjectileData;

    static void Describe(Engine::Serialization::TypeBuilder<ProjectileScriptableObject>& type) {
        type.Field("Prefab", &ProjectileScriptableObject::_prefab);
        type.Field("ProjectileData", &ProjectileScriptableObject::ProjectileData);
    }

private:
    Engine::Serialization::TemplateRef<Projectile> _prefab;
};

} // namespace Game::Features::ProjectileSystem::Src
