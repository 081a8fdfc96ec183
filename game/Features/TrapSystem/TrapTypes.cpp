/*
 * Fills the caller's registry with the trap system's types, each C++ class paired with the string
 * that documents name it by. The one data asset goes through AddAsset and the components through
 * AddComponent.
 */
#include "game/Features/TrapSystem/TrapTypes.h"

#include "engine/serialization/TypeRegistry.h"
#include "game/ColliderTrap.h"
#include "game/Features/TrapSystem/Movement/TrapMovement.h"
#include "game/Features/TrapSystem/Movement/TrapRbForce.h"
#include "game/Features/TrapSystem/SubTrapBehaviour.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDamage.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/TrapSystem/TrapRotation.h"
#include "game/FloatVariableReference.h"
#include "game/LineRendererTweener.h"

namespace Game::Features::TrapSystem {

void RegisterTrapTypes(Engine::Serialization::TypeRegistry& types) {
    // The string stands apart from the C++ name: a renamed class can keep its string, while a
    // changed string no longer matches documents that use the old one.
    types.AddAsset<Src::TrapDataScriptableObject>("TrapDataScriptableObject");
    types.AddComponent<Src::TrapManager>("TrapManager");
    types.AddComponent<Src::TrapBehaviour>("TrapBehaviour");
    types.AddComponent<Src::TrapDamage>("TrapDamage");
    types.AddComponent<Src::TrapRotation>("TrapRotation");
    types.AddComponent<SubTrapBehaviour>("SubTrapBehaviour");
    // No string carries a namespace, so these share one flat set of names.
    types.AddComponent<FloatVariableReference>("FloatVariableReference");
    types.AddComponent<ColliderTrap>("ColliderTrap");
    types.AddComponent<TrapMovement>("TrapMovement");
    types.AddComponent<TrapRbForce>("TrapRbForce");
    types.AddComponent<LineRendererTweener>("LineRendererTweener");
}

} // namespace Game::Features::TrapSystem
