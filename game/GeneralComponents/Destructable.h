#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextRenderer.h"
#include "engine/serialization/TypeBuilder.h"

namespace Game::GeneralComponents {

/// The base's breakable model: as the base's health falls it hands more of its pieces to physics,
/// in order and for good, and it shows the base's health as "current/max".
class Destructable final : public Engine::Component {
public:
    /// Plays `finishParticle` when the base falls.
    bool playParticleOnFinish = false;
    Engine::Ref<Engine::ParticleSystem> finishParticle;
    /// Shows the base's health.
    Engine::Ref<Engine::TextRenderer> _tmpText;
    /// The breakable pieces, kinematic until released, in release order.
    std::vector<Engine::Ref<Engine::Rigidbody>> pieces;

    /// Pieces counted when last enabled or reset.
    int TotalPieces() const { return totalPieces; }
    /// Pieces released so far.
    int DroppedPieces() const { return droppedPieces; }

    /// Starts counting releases from none again and recounts the pieces; released pieces stay where
    /// physics took them.
    void Reset();

    static void Describe(Engine::Serialization::TypeBuilder<Destructable>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBaseHealthChangedNormalized(float normalizedHealth);
    void OnBaseHealthChanged(float current, float max);
    void OnBaseKilled();

    int totalPieces = 0;
    int droppedPieces = 0;
};

} // namespace Game::GeneralComponents
