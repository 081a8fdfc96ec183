// The powerups popup once initialised (nothing in the game does yet): it opens half a second
// after the show event, a newer show event replacing a pending one, a bought offer is the pick
// that closes it with the close event, a refused one keeps it open and says why, and a lost level
// closes it without the event or stops an opening still pending.
#include "engine/ui/Text.h"
#include "game/Features/UI/Powerups/PowerupCard.h"
#include "tests/game/Features/PowerupSystem/PowerupFixture.h"

namespace {

using Game::Main::BusSystem;
using PowerupTesting::PowerupTest;

class PowerupsBetweenWavesPopupTest : public PowerupTest {
protected:
    void SetUp() override {
        PowerupTest::SetUp();
        popup->Initialize();
        BusSystem::ClosePowerupsBetweenWavesPopup.Subscribe(this, &PowerupsBetweenWavesPopupTest::OnClosed);
    }
    void TearDown() override {
        BusSystem::ClosePowerupsBetweenWavesPopup.Unsubscribe(this, &PowerupsBetweenWavesPopupTest::OnClosed);
        PowerupTest::TearDown();
    }
    void OnClosed() { ++closeEvents; }
    bool Shown() const { return root->ActiveSelf(); }
    Game::UISystem::PowerupCard& Card(const char* name) {
        return *root->GetTransform().Find(std::string("Frame/") + name)->GetGameObject().GetComponent<Game::UISystem::PowerupCard>();
    }
    std::string Text(const char* path) {
        return root->GetTransform().Find(path)->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }

    int closeEvents = 0;
};

TEST_F(PowerupsBetweenWavesPopupTest, OpensHalfASecondAfterTheLatestShowEventWithThreeActivations) {
    BusSystem::CallShowPowerupsBetweenWavesPopup();
    Frames(3);
    BusSystem::CallShowPowerupsBetweenWavesPopup(); // replaces the pending opening
    Frames(4);
    EXPECT_FALSE(Shown()) << "0.4 s after the latest show event";
    Frames(2);
    ASSERT_TRUE(Shown());
    for (const char* card : {"PowerupCard1/Text", "PowerupCard2/Text", "PowerupCard3/Text"})
        EXPECT_NE(Text((std::string("Frame/") + card).c_str()).find(" Percentage - "), std::string::npos) << card;
    Frames(20);
    EXPECT_TRUE(Shown()) << "one opening, not two";
}

TEST_F(PowerupsBetweenWavesPopupTest, ABoughtOfferIsThePickThatClosesItARefusedOneKeepsItOpen) {
    BusSystem::CallShowPowerupsBetweenWavesPopup();
    Frames(8);
    ASSERT_TRUE(Shown());
    record.SilverCoins = 0;
    Card("PowerupCard1").Powerup();
    Frames(10);
    EXPECT_TRUE(Shown()) << "a refused purchase is not a pick";
    EXPECT_EQ(Text("Frame/Message"), "Not enough silver");
    EXPECT_EQ(closeEvents, 0);

    record.SilverCoins = 1000;
    Card("PowerupCard1").Powerup();
    Frames(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closeEvents, 1);
    EXPECT_LT(record.SilverCoins, 1000);
}

TEST_F(PowerupsBetweenWavesPopupTest, ALostLevelClosesItWithoutTheCloseEventOrStopsAPendingOpening) {
    BusSystem::CallShowPowerupsBetweenWavesPopup();
    Frames(2);
    BusSystem::CallLevelLose(false);
    Frames(10);
    EXPECT_FALSE(Shown()) << "the pending opening was cancelled";

    BusSystem::CallShowPowerupsBetweenWavesPopup();
    Frames(8);
    ASSERT_TRUE(Shown());
    BusSystem::CallLevelLose(false);
    Frames(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closeEvents, 0);
}

} // namespace
