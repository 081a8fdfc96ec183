/*
 * Turns the base's health events into loose physics pieces, a text readout and an optional
 * particle effect, listening only while enabled. The normalised event sets how many pieces should
 * be loose, and its handler releases from droppedPieces up to that number. That counter goes back
 * to zero only in Reset, so disabling and enabling again carries on from the pieces already
 * released.
 */
#include "game/GeneralComponents/Destructable.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GeneralComponents/HealthText.h"

namespace Game::GeneralComponents {

using Main::BusSystem;

void Destructable::Reset() {
    droppedPieces = 0;
    totalPieces = static_cast<int>(pieces.size());
}

void Destructable::OnEnable() {
    // Refreshed here because the health handler bounds its index by this count, not by the
    // vector's current size.
    totalPieces = static_cast<int>(pieces.size());
    BusSystem::BaseHealthChangedNormalized.Subscribe(this, &Destructable::OnBaseHealthChangedNormalized);
    BusSystem::BaseHealthChanged.Subscribe(this, &Destructable::OnBaseHealthChanged);
    if (playParticleOnFinish) BusSystem::BaseKilled.Subscribe(this, &Destructable::OnBaseKilled);
}

void Destructable::OnDisable() {
    BusSystem::BaseHealthChangedNormalized.Unsubscribe(this, &Destructable::OnBaseHealthChangedNormalized);
    BusSystem::BaseHealthChanged.Unsubscribe(this, &Destructable::OnBaseHealthChanged);
    // Removing a handler that was never added changes nothing, so the flag may change meanwhile.
    BusSystem::BaseKilled.Unsubscribe(this, &Destructable::OnBaseKilled);
}

void Destructable::OnBaseHealthChangedNormalized(float normalizedHealth) {
    if (totalPieces == 0) return;
    // Single precision and halves to even, so 2.5 pieces release 2 and 7.5 release 8.
    const float share = (1.0f - normalizedHealth) * static_cast<float>(totalPieces);
    const int target = static_cast<int>(std::nearbyint(share));
    // With 4 pieces, health 0.5 gives target 2 and frees pieces 0 and 1; healing to 0.75 gives
    // target 1, so nothing runs and nothing is put back. The second bound matters when health
    // arrives below 0 and the target exceeds the piece count.
    while (droppedPieces < target && droppedPieces < totalPieces) {
        if (Engine::Rigidbody* piece = pieces[static_cast<std::size_t>(droppedPieces)].Get()) {
            piece->SetIsKinematic(false);
            piece->GetTransform().SetParent(&GetTransform(), true);
        }
        // An empty reference counts as dropped too, otherwise the loop would never get past it.
        ++droppedPieces;
    }
}

void Destructable::OnBaseHealthChanged(float current, float max) {
    if (Engine::TextRenderer* text = _tmpText.Get()) text->SetText(HealthText(current) + "/" + HealthText(max));
}

void Destructable::OnBaseKilled() {
    if (Engine::ParticleSystem* particle = finishParticle.Get()) particle->Play();
}

void Destructable::Describe(Engine::Serialization::TypeBuilder<Destructable>& type) {
    type.Field("playParticleOnFinish", &Destructable::playParticleOnFinish);
    type.Field("finishParticle", &Destructable::finishParticle);
    type.Field("_tmpText", &Destructable::_tmpText);
    type.Field("pieces", &Destructable::pieces);
    type.Method("Reset", &Destructable::Reset);
}

} // namespace Game::GeneralComponents
