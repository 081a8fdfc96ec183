#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Shop/ShopItemData.h"

#include <string>

/// A display-only coin pack in the coin shop popup: its price and its amount. It sells nothing:
/// its button never takes a press.
class ShopItem final : public Engine::Component {
public:
    /// Shows `data`: the default price in the current locale's number format, the amount in plain
    /// digits; and stops the button.
    void Initialize(const ShopItemData& data);

    /// A price as the current locale writes a number: the shortest digits that read back as it.
    static std::string PriceText(double price);

    static void Describe(Engine::Serialization::TypeBuilder<ShopItem>& type) {
        type.Field("image", &ShopItem::image);
        type.Field("priceText", &ShopItem::priceText);
        type.Field("rewardText", &ShopItem::rewardText);
        type.Field("button", &ShopItem::button);
    }

private:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Text> priceText;
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<Engine::UI::Button> button;
};
