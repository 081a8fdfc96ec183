#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/TrapSystem/ITrapBehavior.h"

namespace Game::Features::TrapSystem::Src {
class TrapBehaviour;
} // namespace Game::Features::TrapSystem::Src

/// A part of a trap that its level events switch on: it holds the part's behaviours and advances
/// them in order whenever its trap advances it.
class SubTrapBehaviour : public Engine::Component {
public:
    using ITrapBehavior = Game::Features::TrapSystem::Src::ITrapBehavior;
    using TrapBehaviour = Game::Features::TrapSystem::Src::TrapBehaviour;

    /// The behaviours, in the order they are advanced.
    const std::vector<Engine::Serialization::InterfaceRef<ITrapBehavior>>& TrapBehaviors() const { return _trapBehaviors; }
    /// The trap that enabled this part; null before.
    TrapBehaviour* Master() const { return _master.Get(); }

    /// Remembers `master`, activates its own object and joins the master's active set.
    void Enable(TrapBehaviour& master);
    /// Deactivates its own object only: it stays in the master's set, and so keeps being advanced,
    /// until the master removes it.
    void Disable();
    /// Advances every behaviour by `deltaTime`, in array order (a destroyed one is passed over).
    void Tick(float deltaTime);

    static void Describe(Engine::Serialization::TypeBuilder<SubTrapBehaviour>& type);

private:
    std::vector<Engine::Serialization::InterfaceRef<ITrapBehavior>> _trapBehaviors;
    Engine::Ref<TrapBehaviour> _master;
};
