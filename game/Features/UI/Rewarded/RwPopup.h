#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"
#include "game/Features/UI/Rewarded/RewardedVideoOffer.h"

#include <functional>
#include <string>

namespace Game::UISystem {

/// A reward for a rewarded video, offered in a popup: its watch button (there while a video is
/// ready) plays the video, whose reward closes the popup and grants what the opening named; a
/// video closed early or not shown grants nothing and leaves the popup open. Built for rewards to
/// come; nothing opens it yet.
class RwPopup final : public Engine::Component, public IGlobalPopup {
public:
    void Open(const std::string& title, std::function<void()> onRewarded);
    void Open() override;
    void Close() override;
    void Watch();
    bool IsOpen() const { return _isOpen; }

    static void Describe(Engine::Serialization::TypeBuilder<RwPopup>& type);

protected:
    void Update() override;

private:
    void Grant();

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Button> _watchButton;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    std::function<void()> _onRewarded;
    bool _isOpen = false;
    RewardedVideoOffer _video;
};

} // namespace Game::UISystem
