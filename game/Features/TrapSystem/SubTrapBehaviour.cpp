#include "game/Features/TrapSystem/SubTrapBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"

void SubTrapBehaviour::Enable(TrapBehaviour& master) {
    _master = master;
    GetGameObject().SetActive(true);
    master.AddSubTrap(this);
}

void SubTrapBehaviour::Disable() { GetGameObject().SetActive(false); }

void SubTrapBehaviour::Tick(float deltaTime) {
    // Index walk: an authored event run by a behaviour cannot change this list, but it may destroy
    // a behaviour, which the handle then answers as null.
    for (std::size_t i = 0; i < _trapBehaviors.size(); ++i)
        if (ITrapBehavior* behavior = _trapBehaviors[i].Get()) behavior->Execute(deltaTime);
}

void SubTrapBehaviour::Describe(Engine::Serialization::TypeBuilder<SubTrapBehaviour>& type) {
    type.Field("_trapBehaviors", &SubTrapBehaviour::_trapBehaviors);
    type.Method("Enable", &SubTrapBehaviour::Enable);
    type.Method("Disable", &SubTrapBehaviour::Disable);
}
