#pragma once

namespace Game::UISystem {

/// The tutorial as the tab bar moves it on when the upgrade tab is pressed. The tutorial fills it;
/// until then the tab bar has none and presses only switch the screens.
class ITabTutorial {
public:
    virtual ~ITabTutorial() = default;
    virtual bool IsTutorialPlayed() const = 0;
    virtual bool IsEvolveTutorialPlayed() const = 0;
    virtual void ContinuePlaying() = 0;
    virtual void ContinueEvolveTutorial() = 0;
};

} // namespace Game::UISystem
