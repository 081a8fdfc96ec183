#pragma once

namespace Game::UISystem {

/// The first tutorial as the upgrade cards move it on: a gold purchase on the base or energy card,
/// or an energy purchase on an in-level card, while it is unplayed. The tutorial fills it; until
/// then the cards have none and purchases only buy.
class IUpgradeTutorial {
public:
    virtual ~IUpgradeTutorial() = default;
    virtual bool IsTutorialPlayed() const = 0;
    virtual void ContinuePlaying() = 0;
};

} // namespace Game::UISystem
