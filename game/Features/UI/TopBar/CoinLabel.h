#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/ICoinLabel.h"
#include "game/Features/UI/TopBar/ICoinShopPopup.h"

#include <functional>
#include <string>

namespace Game::UISystem {

/// A balance in the top bar. A new amount shows in the labels' compact form and pops the label
/// (to 1.2 and back); a grant counts up to its amount after a pause. While a count is pending it
/// owns the label: an amount shown meanwhile becomes where the count ends, so the count never
/// ends on a balance that has changed since it began. The gold label opens the coin shop.
class CoinLabel final : public Engine::Component, public CurrencySystem::ICoinLabel {
public:
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopUpDuration = 0.15f;
    static constexpr float kPopDownDuration = 0.1f;
    static constexpr float kCountDuration = 0.28f;

    void UpdateText(int amount, bool canAnimate) override;
    void UpdateTextTween(int current, int target, bool canAnimate, float delay,
                         std::function<void()> onCompleteKill) override;
    /// The label's button: the gold label (coin type 0) opens the coin shop popup when there is one.
    void OnClick(int coinType);

    /// The popup a press opens; filled from the scene when it has one.
    void SetCoinShopPopup(Engine::Serialization::InterfaceRef<ICoinShopPopup> popup) { _coinShopPopup = popup; }

    static void Describe(Engine::Serialization::TypeBuilder<CoinLabel>& type);

protected:
    void Awake() override;

private:
    void Show(int amount);
    void Pop();
    void EndCount(const std::function<void()>& onCompleteKill);

    Engine::Ref<Engine::UI::Text> _text;
    Engine::Serialization::InterfaceRef<ICoinShopPopup> _coinShopPopup;
    std::string _formatted; // reused by every refresh
    Engine::Tweening::TweenHandle _countTween;
    int _countEnd = 0;
};

} // namespace Game::UISystem
