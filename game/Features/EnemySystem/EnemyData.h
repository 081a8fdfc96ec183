#pragma once
#include "engine/render/Color.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TemplateRef.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/MovementData.h"
#include "game/Features/EnemySystem/RotationData.h"

#include <string>

namespace Game::Features::EnemySystem::Src {

/// One kind of enemy for the waves: the template to spawn, its speeds and turn rate, its name and
/// the tint its instances take.
class EnemyData : public Engine::Serialization::DataAsset {
public:
    /// The enemy's template; its root carries the EnemyBehaviour.
    Engine::Serialization::TemplateRef<EnemyBehaviour> Prefab;
    /// Walking speeds (only XSpeed and ZSpeed are read).
    Src::MovementData MovementData;
    /// Turn rate (only SmoothingValue is read).
    Src::RotationData RotationData;
    /// The kind's name, for designers.
    std::string Name;
    /// The tint of every enemy of this kind (its outline a darker shade).
    Engine::Color EditorColor = Engine::Color::White();

    static void Describe(Engine::Serialization::TypeBuilder<EnemyData>& type);
};

} // namespace Game::Features::EnemySystem::Src
