#include "engine/services/desktop/DesktopAdOverlay.h"

#include "engine/core/Scene.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Services {

namespace {

constexpr Color kShade{0.05f, 0.04f, 0.12f, 0.92f};
constexpr Color kWatch{0.42f, 0.83f, 0.23f, 1.0f};
constexpr Color kClose{0.96f, 0.33f, 0.29f, 1.0f};

UI::RectTransform& Element(Scene& scene, const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
    auto& rect = scene.CreateObject(name, &parent.GetTransform()).AddComponent<UI::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

UI::Text& Label(Scene& scene, const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                const std::string& text, float fontSize) {
    auto& label = Element(scene, name, parent, position, size).GetGameObject().AddComponent<UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(UI::TextAlignment::MiddleCenter);
    return label;
}

UI::Button& PlainButton(Scene& scene, const char* name, GameObject& parent, float y, const Color& color,
                        const std::string& text) {
    auto& rect = Element(scene, name, parent, {0.0f, y}, {680.0f, 150.0f});
    auto& image = rect.GetGameObject().AddComponent<UI::Image>();
    image.SetColor(color);
    auto& button = rect.GetGameObject().AddComponent<UI::Button>();
    button.SetTargetGraphic(&image);
    Label(scene, "Label", rect.GetGameObject(), {0.0f, 0.0f}, {640.0f, 130.0f}, text, 54.0f);
    return button;
}

} // namespace

DesktopAdOverlay& DesktopAdOverlay::Create(Scene& scene, std::shared_ptr<DesktopAdMediation> ads) {
    GameObject& root = scene.CreateObject("DesktopAdOverlay");
    auto& overlay = root.AddComponent<DesktopAdOverlay>(std::move(ads));

    GameObject& canvas = scene.CreateObject("AdOverlay", &root.GetTransform());
    canvas.AddComponent<UI::RectTransform>();
    canvas.AddComponent<UI::Canvas>().SetSortingOrder(kSortingOrder);
    auto& scaler = canvas.AddComponent<UI::CanvasScaler>();
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetMatchWidthOrHeight(0.5f);
    canvas.AddComponent<UI::GraphicRaycaster>();
    overlay._canvas = canvas;

    auto& shade = Element(scene, "AdShade", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    shade.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    shade.GetGameObject().AddComponent<UI::Image>().SetColor(kShade); // takes every tap meant for the game
    Label(scene, "AdTitle", canvas, {0.0f, 320.0f}, {960.0f, 140.0f}, "Rewarded video", 80.0f);
    overlay._countdown = Label(scene, "AdCountdown", canvas, {0.0f, 170.0f}, {960.0f, 100.0f}, "", 56.0f);
    DesktopAdMediation* mediation = overlay._ads.get();
    overlay._watch =
        PlainButton(scene, "AdWatchButton", canvas, -80.0f, kWatch, "Watch to the end").AddListener([mediation] {
            mediation->WatchRewardedVideo();
        });
    overlay._close =
        PlainButton(scene, "AdCloseButton", canvas, -280.0f, kClose, "Close (no reward)").AddListener([mediation] {
            mediation->CloseRewardedVideo();
        });
    canvas.SetActive(false);
    return overlay;
}

void DesktopAdOverlay::Update() {
    GameObject* canvas = _canvas.Get();
    if (!canvas) return;
    const bool showing = _ads->IsShowingRewarded();
    if (canvas->ActiveSelf() != showing) canvas->SetActive(showing);
    if (!showing) return;
    const double now = GetTime().UnscaledSinceStart();
    if (_ads->VideosShown() != _videoSeen) {
        _videoSeen = _ads->VideosShown();
        _videoStartedAt = now;
    }
    const double left = std::max(0.0, static_cast<double>(_ads->VideoSeconds()) - (now - _videoStartedAt));
    if (UI::Text* countdown = _countdown.Get())
        countdown->SetText("Ends in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
}

} // namespace Engine::Services
