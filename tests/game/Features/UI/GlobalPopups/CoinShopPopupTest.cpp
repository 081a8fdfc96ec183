// The coin shop popup shows a display-only card for each "Coin" pack, in order.
#include "game/Features/UI/GlobalPopups/CoinShopPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Game::UISystem::CoinShopPopup;

// Places the popup in a shop scene without cards of its own, hands it packs through Initialize and
// reads back what the cards under "View/Items" show.
class CoinShopPopupTest : public ShopTesting::ShopTest {
protected:
    void SetUp() override {
        Build({}, {}, [this] { popup = Place("ui/shop/CoinShopPopup.json")->GetComponent<CoinShopPopup>(); });
    }
    // Walks the children in their order, so comparing the result also checks the order of the
    // cards.
    std::vector<std::string> Rewards() const {
        std::vector<std::string> shown;
        for (const Engine::Transform* card : popup->GetTransform().Find("View/Items")->Children())
            shown.push_back(card->Find("Reward")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText());
        return shown;
    }
    CoinShopPopup* popup = nullptr;
};

TEST_F(CoinShopPopupTest, OnlyCoinPacksGetACardAndASecondCallAddsAnotherSet) {
    // The type must match exactly, case included: "Gem" and lower-case "coin" are skipped, which
    // leaves 500 and 1500.
    const std::vector<ShopItemData> packs = {{{0, "Coin", 500, 0.99, 0}}, {{1, "Gem", 20, 1.99, 1}},
                                             {{2, "coin", 700, 2.99, 1}}, {{3, "Coin", 1500, 2.99, 2}}};
    popup->Initialize(packs);
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"500", "1500"}));
    // Initialize appends without clearing, so a caller that repeats it gets four cards from these
    // two packs.
    popup->Initialize(packs);
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"500", "1500", "500", "1500"}));
}

} // namespace
