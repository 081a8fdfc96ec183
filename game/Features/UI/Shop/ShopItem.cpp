/*
 * Fills a display-only coin pack with its price and amount and disables its button.
 */
#include "game/Features/UI/Shop/ShopItem.h"

#include <array>
#include <charconv>
#include <locale>

std::string ShopItem::PriceText(double price) {
    std::array<char, 64> digits{};
    // std::to_chars ignores the locale, so its point is replaced below: 4.99 becomes "4,99" under
    // a decimal comma. No grouping is added, and 64 characters are more than the shortest form of
    // a double needs.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), price);
    std::string text(digits.data(), written.ptr);
    const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    for (char& c : text)
        if (c == '.') c = point;
    return text;
}

void ShopItem::Initialize(const ShopItemData& data) {
    if (auto* text = priceText.Get()) text->SetText(PriceText(data.Product.DefaultPrice));
    if (auto* text = rewardText.Get()) text->SetText(std::to_string(data.Product.Amount));
    if (auto* control = button.Get()) control->SetInteractable(false);
}
