#pragma once
#include "engine/serialization/TypeBuilder.h"
#include "game/GeneralComponents/HealthBar.h"

namespace Game::GeneralComponents {

/// The base's health bar: follows the base's normalised health from the event hub while enabled,
/// and shows full health each time it is enabled again.
class BaseHealthBar final : public HealthBar {
public:
    static void Describe(Engine::Serialization::TypeBuilder<BaseHealthBar>& type) { type.Base<HealthBar>(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBaseHealthChangedNormalized(float normalizedHealth);
};

} // namespace Game::GeneralComponents
