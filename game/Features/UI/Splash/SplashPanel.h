#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

namespace Game::UI {

/// The full-screen splash over the game while it starts. Start-up asks it to go at its end; it
/// stays at least its minimum time (in game seconds) when it may show, else goes at once.
class SplashPanel final : public Engine::Component {
public:
    void DisableSplash();

    static void Describe(Engine::Serialization::TypeBuilder<SplashPanel>& type) {
        type.Field("_canShowSplash", &SplashPanel::_canShowSplash);
        type.Field("_minSplashDuration", &SplashPanel::_minSplashDuration).Min(0);
    }

private:
    Engine::Task HideAfterMinimum();

    bool _canShowSplash = true;
    float _minSplashDuration = 3.0f;
};

} // namespace Game::UI
