/*
 * Shows a coin balance as formatted text, either at once or through a delayed count. UpdateText
 * writes the amount and may pop the label, but while a count is pending it only moves _countEnd.
 * UpdateTextTween starts that count, whose steps go through Show and whose completion goes through
 * EndCount.
 */
#include "game/Features/UI/TopBar/CoinLabel.h"

#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/Features/Main/Utils.h"

namespace Game::UISystem {

void CoinLabel::Awake() {
    if (_coinShopPopup) return;
    if (ICoinShopPopup* popup = GetScene().FindObjectOfType<ICoinShopPopup>(true))
        _coinShopPopup = Engine::Serialization::InterfaceRef<ICoinShopPopup>(dynamic_cast<Engine::Component*>(popup));
}

void CoinLabel::UpdateText(int amount, bool canAnimate) {
    if (_countTween.IsActive()) {
        _countEnd = amount; // the running count shows it when it ends
        return;
    }
    Engine::UI::Text* text = _text.Get();
    if (!text) return;
    Main::Utils::FormatNumber(amount, _formatted);
    // Two amounts with the same formatted text count as no change, so the label does not pop for
    // them.
    if (text->GetText() == _formatted) return;
    text->SetText(_formatted);
    if (canAnimate) Pop();
}

void CoinLabel::UpdateTextTween(int current, int target, bool canAnimate, float delay,
                                std::function<void()> onCompleteKill) {
    if (target == current) return;
    _countTween.Kill(true);
    // onCompleteKill runs only from EndCount, so this path and equal amounts return without
    // calling it.
    if (!canAnimate) {
        Show(target);
        return;
    }
    _countEnd = target;
    // The tween callbacks reach the label through this reference and do nothing once it is gone.
    const Engine::Ref<CoinLabel> self(*this);
    auto& count = Engine::Tweening::To<int>(
                      GetScene().System<Engine::Tweening::TweenManager>(), [current] { return current; },
                      [self](const int& value) {
                          if (CoinLabel* label = self.Get()) label->Show(value);
                      },
                      target, kCountDuration)
                      .SetDelay(delay)
                      .SetTarget(*this)
                      .OnComplete([self, onCompleteKill = std::move(onCompleteKill)] {
                          if (CoinLabel* label = self.Get()) label->EndCount(onCompleteKill);
                      });
    _countTween = Engine::Tweening::TweenHandle(count);
}

// The final text is _countEnd, not the tween's target: if UpdateText(120) arrives during a count
// to 150, the label ends on 120.
void CoinLabel::EndCount(const std::function<void()>& onCompleteKill) {
    _countTween = {};
    const int end = _countEnd;
    if (onCompleteKill) onCompleteKill();
    Show(end);
}

void CoinLabel::OnClick(int coinType) {
    if (coinType != 0) return;
    if (ICoinShopPopup* popup = _coinShopPopup.Get()) popup->Open();
}

void CoinLabel::Show(int amount) {
    Engine::UI::Text* text = _text.Get();
    if (!text) return;
    Main::Utils::FormatNumber(amount, _formatted);
    text->SetText(_formatted);
}

void CoinLabel::Pop() {
    Engine::Transform& transform = GetTransform();
    // Ends a pop still running before the scale goes back to 1, so quick changes do not grow from
    // a half-scaled label. A pending count targets the label, not the transform.
    GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(transform);
    transform.SetLocalScale(glm::vec3(1.0f));
    const Engine::Ref<Engine::Transform> target(transform);
    Engine::Tweening::Scale(transform, kPopScale, kPopUpDuration).OnComplete([target] {
        if (Engine::Transform* popped = target.Get()) Engine::Tweening::Scale(*popped, 1.0f, kPopDownDuration);
    });
}

void CoinLabel::Describe(Engine::Serialization::TypeBuilder<CoinLabel>& type) {
    type.Field("_text", &CoinLabel::_text);
    type.Field("_coinShopPopup", &CoinLabel::_coinShopPopup);
    type.Method("OnClick", &CoinLabel::OnClick);
}

} // namespace Game::UISystem
