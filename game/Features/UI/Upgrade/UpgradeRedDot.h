#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

namespace Game::UISystem {

/// Marks the notification dot that tells the player something on the upgrade screen is affordable.
/// It stands on the upgrade tab, in another template than the upgrade screen, which finds it by
/// this type and shows or hides its object.
class UpgradeRedDot final : public Engine::Component {
public:
    static void Describe(Engine::Serialization::TypeBuilder<UpgradeRedDot>&) {}
};

} // namespace Game::UISystem
