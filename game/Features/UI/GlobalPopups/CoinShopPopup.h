#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"
#include "game/Features/UI/Shop/ShopItem.h"
#include "game/Features/UI/Shop/ShopItemData.h"
#include "game/Features/UI/TopBar/ICoinShopPopup.h"

#include <vector>

namespace Game::UISystem {

/// The coin packs on offer, shown (never sold) as display-only cards; the top bar's gold opens it.
class CoinShopPopup final : public Engine::Component, public IGlobalPopup, public ICoinShopPopup {
public:
    /// Adds a card for each "Coin" pack of `shopItemDatas`, in order; another call adds another set.
    void Initialize(const std::vector<ShopItemData>& shopItemDatas);
    void Open() override;
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }

    static void Describe(Engine::Serialization::TypeBuilder<CoinShopPopup>& type);

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    /// Where the cards go, in the view; the view itself when not set.
    Engine::Ref<Engine::Transform> _shopItemParent;
    Engine::Serialization::TemplateRef<ShopItem> _shopItemPrefab;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    bool _isOpen = false;
};

} // namespace Game::UISystem
