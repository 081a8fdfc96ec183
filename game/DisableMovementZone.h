#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
} // namespace Engine::Serialization

/// A volume on the lane that can hold enemies: while passing is not allowed, an enemy walking in
/// stops (movement and run animation off) until SetMovement lets everyone inside go again.
class DisableMovementZone : public Engine::Component {
public:
    /// Allows or forbids passing, and switches the movement of every enemy inside accordingly.
    void SetMovement(bool value);
    /// Whether enemies may walk through.
    bool CanPassBy() const { return canPassBy; }
    /// The enemies inside, in the order they came in.
    const std::vector<Engine::Ref<Engine::Transform>>& Enemies() const { return _enemies; }

    static void Describe(Engine::Serialization::TypeBuilder<DisableMovementZone>& type);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    std::vector<Engine::Ref<Engine::Transform>> _enemies;
    bool canPassBy = true;
};
