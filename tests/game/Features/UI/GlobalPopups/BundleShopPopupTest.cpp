// The bundle offered on its own: nothing opens it in play, but its operations work as a scene
// button would use them.
#include "game/Features/UI/GlobalPopups/BundleShopPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"
#include "game/Features/UI/GlobalPopups/InfoPopup.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Engine::Services::PurchaseFailureReason;
using Engine::Services::PurchaseOutcome;
using Game::UISystem::BundleShopPopup;

// Places the bundle popup beside the shop's own cards, on a popup canvas, and uses it as a button
// would: Initialize with one of the shop's bundle cards, Open, then PurchaseClick. The fake store
// decides how a purchase ends, and the outcome is read from the saved record, the popup's view and
// the card.
class BundleShopPopupTest : public ShopTesting::ShopTest {
protected:
    void SetUp() override {
        // Filled in before Build, so the shop data is in place when the scene starts.
        container->ShopItemDatas = ShopTesting::ShopText(0, 2);
        Build({}, {"bundle_x2", "bundle_x3"}, [this] {
            Engine::GameObject* canvas = Place("ui/popups/PopupCanvas.json");
            Engine::GameObject* bundle = Place("ui/shop/BundleShopPopup.json");
            bundle->GetTransform().SetParent(&canvas->GetTransform(), false);
            // The bundle comes from a template of its own, so it is registered by hand with the
            // canvas's controller, which closes the popups it knows.
            canvas->GetComponent<Game::UISystem::GlobalPopupController>()->Register(bundle->GetTransform());
            popup = bundle->GetComponent<BundleShopPopup>();
            info = canvas->GetComponentInChildren<Game::UISystem::InfoPopup>(true);
        });
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on a finished shop.
        ASSERT_TRUE(ShopSetUp());
    }
    // Looks at the "View" child, as a closed popup hides its view while its root object can stay
    // active.
    bool Shown(const Engine::Component& popupOf) const {
        return popupOf.GetTransform().Find("View")->GetGameObject().ActiveSelf();
    }
    BundleShopPopup* popup = nullptr;
    Game::UISystem::InfoPopup* info = nullptr;
};

TEST_F(BundleShopPopupTest, OpeningClosesEveryOtherPopupAndShowsTheBundlesName) {
    popup->Initialize(bundles[1]);
    EXPECT_EQ(popup->GetTransform().Find("View/Title/Text")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText(),
              "Bundle 1");
    // A wait of 0 sets no timer, so the message can disappear here just because the bundle opened.
    info->Open("Title", "Text", 0.0f, nullptr);
    Frames(10);
    popup->Open();
    Frames(10);
    EXPECT_FALSE(Shown(*info));
    EXPECT_TRUE(Shown(*popup));
}

TEST_F(BundleShopPopupTest, ACompletedPurchaseGrantsTheBundleAndClosesAFailedOneChangesNothing) {
    popup->Initialize(bundles[0]);
    popup->Open();
    Frames(10);
    // Scripts one outcome: the first click is declined, the second finds no scripted one left and
    // completes.
    fakes->store->outcomes = {PurchaseOutcome{false, PurchaseFailureReason::PaymentDeclined}};
    popup->PurchaseClick();
    Frames(10);
    EXPECT_EQ(Record().CoinMultiplierType, Game::DB::CoinMultiplierType::None);
    EXPECT_TRUE(Shown(*popup));
    popup->PurchaseClick();
    Frames(10);
    EXPECT_EQ(Record().CoinMultiplierType, Game::DB::CoinMultiplierType::Double);
    EXPECT_FALSE(Shown(*popup));
    EXPECT_FALSE(bundles[0]->GetGameObject().ActiveSelf()) << "the shop hides the card now owned";
    // Both clicks reached the store with the product of bundles[0]; a declined attempt does not
    // block another.
    EXPECT_EQ(fakes->store->purchases, (std::vector<std::string>{"bundle_x2", "bundle_x2"}));
}

} // namespace
