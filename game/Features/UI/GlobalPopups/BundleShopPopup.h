#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"
#include "game/Features/UI/Shop/ShopBundleBehaviour.h"

#include <functional>

namespace Game::UISystem {

/// A bundle offered on its own over every other popup. Nothing in the game opens it yet: it is
/// reached only through its own buttons once something calls Initialize and Open.
class BundleShopPopup final : public Engine::Component, public IGlobalPopup {
public:
    /// Offers `bundlePrefab`'s bundle: its title on the popup.
    void Initialize(Shop::ShopBundleBehaviour* bundlePrefab);
    /// Closes every other registered popup, then opens.
    void Open() override;
    /// Buys the bundle through its card: a completed purchase grants it and closes the popup; a
    /// failed one changes nothing.
    void PurchaseClick();
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }

    static void Describe(Engine::Serialization::TypeBuilder<BundleShopPopup>& type);

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::UI::Text> _bundleName;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    bool _isOpen = false;
    Engine::Ref<Shop::ShopBundleBehaviour> _shopBundleBehaviour;
    std::function<void()> _onPurchased;
};

} // namespace Game::UISystem
