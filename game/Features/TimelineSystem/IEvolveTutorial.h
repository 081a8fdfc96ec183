#pragma once

namespace Game::TimelineSystem {

/// The evolve tutorial as an evolve ends it. The tutorial manager fills it.
class IEvolveTutorial {
public:
    virtual ~IEvolveTutorial() = default;
    virtual bool IsEvolveTutorialPlaying() const = 0;
    virtual void FinishEvolveTutorial() = 0;
};

} // namespace Game::TimelineSystem
