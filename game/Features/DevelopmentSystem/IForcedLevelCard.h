#pragma once

namespace Game::DevelopmentSystem {

/// What the developer console asks of the base and energy cards of the upgrade screen: a level up
/// or down without payment. The cards implement it; until they exist nothing in the scene does,
/// and the console's buttons find nothing to press.
class IForcedLevelCard {
public:
    virtual ~IForcedLevelCard() = default;
    virtual void ForcedUpgrade() = 0;
    virtual void ForcedDowngrade() = 0;
};

/// The base's card.
class IBaseCard : public IForcedLevelCard {};
/// The energy supply's card.
class IEnergyCard : public IForcedLevelCard {};

} // namespace Game::DevelopmentSystem
