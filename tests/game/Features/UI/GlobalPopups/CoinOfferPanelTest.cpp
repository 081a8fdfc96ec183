// One offer of the coin offers popup, from its template: what it shows and what its purchase raises.
#include "game/Features/UI/GlobalPopups/CoinOfferPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Engine::Services::PurchaseFailureReason;
using Engine::Services::PurchaseOutcome;
using Game::UISystem::CoinOfferPanel;

// Builds the shop scene without packs or bundles and places a single offer panel in it. The tests
// fill the panel through Init and SetPrice, then read its texts and picture, or let it buy from
// the fake store and listen to its two events.
class CoinOfferPanelTest : public ShopTesting::ShopTest {
protected:
    void SetUp() override {
        Build({}, {}, [this] { panel = Place("ui/shop/CoinOfferPanel.json")->GetComponent<CoinOfferPanel>(); });
    }
    std::string Shown(const char* child) const {
        return panel->GetTransform().Find(child)->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }
    // Identifies the picture by the path of its sprite asset, so the template's image needs no
    // pixel comparison.
    std::string Picture() const {
        const auto* image = panel->GetTransform().Find("Picture")->GetGameObject().GetComponent<Engine::UI::Image>();
        return image->GetSprite()->AssetPath();
    }
    CoinOfferPanel* panel = nullptr;
};

TEST_F(CoinOfferPanelTest, ShowsItsAmountAndThePictureOfItsIconTypeKeepingItsOwnForAnUnknownOne) {
    // The product id is not shown; the amount gets a sprite tag in front, so 5000 reads
    // "<sprite=0>5000".
    panel->Init("coins_large", 5000, 2);
    EXPECT_EQ(Shown("Amount"), "<sprite=0>5000");
    EXPECT_EQ(Picture(), "ui/sprites/shop/CoinPackChest.json");
    // One value above and one below the known icon types: neither may index a picture, and the
    // chest set by the valid Init before them stays.
    for (int unknown : {3, -1}) {
        panel->Init("coins_large", 5000, unknown);
        EXPECT_EQ(Picture(), "ui/sprites/shop/CoinPackChest.json") << unknown;
    }
    // The price arrives apart from Init, as finished text that is shown unchanged.
    panel->SetPrice("$7.99");
    EXPECT_EQ(Shown("BuyOffer/Price"), "$7.99");
}

TEST_F(CoinOfferPanelTest, APurchaseRaisesCompletedWithTheAmountOrFailed) {
    // Both events write into one list, so the check covers their order and number as well as the
    // amount.
    struct Listener {
        std::vector<std::string> heard;
        void Completed(int amount) { heard.push_back("completed " + std::to_string(amount)); }
        void Failed() { heard.push_back("failed"); }
    } listener;
    panel->PurchaseCompleted.Subscribe(&listener, &Listener::Completed);
    panel->PurchaseFailed.Subscribe(&listener, &Listener::Failed);
    panel->Init("coins_small", 500, 0);
    // Just the first purchase is scripted to fail; the next one completes.
    fakes->store->outcomes = {PurchaseOutcome{false, PurchaseFailureReason::UserCancelled}};
    panel->Purchase();
    // The outcome is not expected within Purchase itself: frames pass so that it is heard before
    // the next attempt starts.
    Frames(3);
    panel->Purchase();
    Frames(3);
    // The listener is a local that dies with this test, before the fixture's panel does, so it
    // must leave both events first.
    panel->PurchaseCompleted.Unsubscribe(&listener, &Listener::Completed);
    panel->PurchaseFailed.Unsubscribe(&listener, &Listener::Failed);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed", "completed 500"}));
    // A failure keeps the product: the second attempt asks the store for the same id.
    EXPECT_EQ(fakes->store->purchases, (std::vector<std::string>{"coins_small", "coins_small"}));
}

} // namespace
