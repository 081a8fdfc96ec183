/*
 * Plays both sides of the simulated store: buyers call Purchase, and the test stands in for the
 * player through Answer or DecideNext. A purchase of a known product waits as the pending one
 * until it is decided, and its outcome then reaches the buyer's callback on a later tick. Each
 * buyer's callback writes its name into a shared list, which shows who was answered, how and in
 * what order.
 */
#include "engine/services/desktop/DesktopStore.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Engine::Services;

// What each buyer heard, by name: "completed" or the failure's name.
struct Buyers {
    std::vector<std::string> heard;
    // The callback keeps a copy of the name but points back at this object, which must therefore
    // outlive any tick that delivers an outcome.
    std::function<void(const PurchaseOutcome&)> Buyer(const std::string& name) {
        return [this, name](const PurchaseOutcome& outcome) {
            heard.push_back(name + " " + (outcome.completed ? "completed" : std::string(ToString(outcome.reason))));
        };
    }
};

class DesktopStoreTest : public ::testing::Test {
protected:
    // An answer posted between frames belongs to the next one and runs in the frame after it.
    void Deliver() {
        scene.Tick(0.1f);
        scene.Tick(0.1f);
    }

    Engine::LogCapture log;
    Engine::Scene scene;
    DesktopStore store{scene.Tasks(), {{"coins_small", "$0.99"}, {"bundle_x2", "$4.99"}, {"coins_small", "$9"}}};
    Buyers buyers;
};

TEST_F(DesktopStoreTest, SellsItsCatalogueAtItsPricesAndNothingElse) {
    EXPECT_EQ(store.DisplayPrice("coins_small"), "$0.99") << "a repeated identifier keeps its first price";
    EXPECT_EQ(store.DisplayPrice("bundle_x2"), "$4.99");
    EXPECT_EQ(store.DisplayPrice("coins_huge"), std::nullopt);

    // An unknown product is refused without asking the player, so nothing becomes pending, but the
    // refusal still waits for a tick.
    store.Purchase("coins_huge", buyers.Buyer("a"));
    EXPECT_FALSE(store.Pending().has_value());
    Deliver();
    EXPECT_EQ(buyers.heard, std::vector<std::string>{"a ProductUnavailable"});
}

TEST_F(DesktopStoreTest, APurchaseWaitsForThePlayersAnswerWhichReachesItsBuyerAtTheNextFrame) {
    store.Purchase("bundle_x2", buyers.Buyer("a"));
    ASSERT_TRUE(store.Pending().has_value());
    EXPECT_EQ(*store.Pending(), (StoreProduct{"bundle_x2", "$4.99"}));
    store.Purchase("coins_small", buyers.Buyer("b"));
    // More than enough frames to deliver b's refusal, so a's silence shows that it waits for the
    // player and not for time.
    for (int i = 0; i < 5; ++i) scene.Tick(0.1f);
    EXPECT_EQ(buyers.heard, std::vector<std::string>{"b ExistingPurchasePending"}) << "one purchase waits at a time";
    EXPECT_TRUE(store.Pending().has_value()) << "still waiting for the player";

    store.Answer(true);
    EXPECT_FALSE(store.Pending().has_value());
    EXPECT_EQ(buyers.heard.size(), 1u) << "never inside the answer";
    Deliver();
    EXPECT_EQ(buyers.heard.back(), "a completed");

    store.Purchase("coins_small", buyers.Buyer("c"));
    // Both answers come before any tick. The first clears the pending purchase at once, so the
    // second finds nothing to change and c hears one outcome.
    store.Answer(false);
    store.Answer(true); // nothing waits any more
    Deliver();
    EXPECT_EQ(buyers.heard, (std::vector<std::string>{"b ExistingPurchasePending", "a completed", "c UserCancelled"}));
}

TEST_F(DesktopStoreTest, DecisionsMadeAheadAnswerTheWaitingPurchaseThenTheNextOnesInTurn) {
    // The first decision finds a waiting and settles it at once. The next two are stored: true
    // goes to b, false to c, and d finds none left. A refusal decided this way is heard as
    // PaymentDeclined, while Answer(false) gives UserCancelled.
    store.Purchase("coins_small", buyers.Buyer("a"));
    store.DecideNext(false);
    EXPECT_FALSE(store.Pending().has_value());
    store.DecideNext(true);
    store.DecideNext(false);
    // Two buyers of the same product: each hears of its own purchase alone.
    store.Purchase("coins_small", buyers.Buyer("b"));
    store.Purchase("coins_small", buyers.Buyer("c"));
    store.Purchase("coins_small", buyers.Buyer("d"));
    EXPECT_TRUE(store.Pending().has_value()) << "the decisions are used up; d waits for the player";
    Deliver();
    EXPECT_EQ(buyers.heard, (std::vector<std::string>{"a PaymentDeclined", "b completed", "c PaymentDeclined"}));
}

} // namespace
