#pragma once
#include "engine/core/Component.h"

#include <functional>

namespace Engine::UI {
class Button;
}

namespace Game::UISystem {

/// A rewarded video that a panel offers for a reward. Its button is there while the offer stands,
/// a video is ready and the offer's own video is not playing. Playing it hands the services
/// facade both callbacks for that one video (see CorvaneSDK::ShowRw): the reward runs only on the
/// video's reward, and a video closed early or not shown only makes the offer available again.
class RewardedVideoOffer {
public:
    /// Whether the panel offers the video at all now.
    void SetOffered(bool offered) { _offered = offered; }
    bool IsPlaying() const { return _playing; }
    /// Whether a press would play a video now.
    bool IsAvailable() const;
    /// Shows or hides `button` as above: on opening, and every frame the panel stays open.
    void ShowButton(Engine::UI::Button* button) const;
    /// Plays a video when one is available; `onReward` runs on its reward while `owner` lives.
    /// Answers whether a video started.
    bool Play(Engine::Component& owner, std::function<void()> onReward);

private:
    bool _offered = false;
    bool _playing = false;
};

} // namespace Game::UISystem
