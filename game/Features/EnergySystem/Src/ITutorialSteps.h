#pragma once

namespace Game::Features::EnergySystem {

/// The first tutorial as the energy supply drives it. The tutorial manager fills it.
class ITutorialSteps {
public:
    virtual ~ITutorialSteps() = default;
    /// Whether the first tutorial is already complete.
    virtual bool IsTutorialPlayed() const = 0;
    /// Shows step `userInputIndex` of the first tutorial, stopping game time when asked.
    virtual void ShowUserInput(int userInputIndex, bool stopTime) = 0;
    /// Ends the current step and moves on.
    virtual void ContinuePlaying() = 0;
};

} // namespace Game::Features::EnergySystem
