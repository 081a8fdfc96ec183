// Confetti after a purchase: each burst lasts three seconds of game time and removes what it made;
// the manager shows while any burst does.
#include "game/Features/UI/Particles/UIConfettiManager.h"

#include "engine/core/GameObject.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Game::UI::UIConfettiManager;

// Spawns bursts through the static entry point and follows them by the manager's child objects,
// one for each burst still showing. Time moves in frames of 0.1 s, so 31 frames are just past a
// burst's three seconds. The manager is placed while the fixture builds the scene, and it has to
// be there before the first spawn.
class UIConfettiManagerTest : public ShopTesting::ShopTest {
protected:
    void SetUp() override {
        Build({}, {}, [this] { manager = Place("ui/shop/UIConfetti.json")->GetComponent<UIConfettiManager>(); });
    }
    std::size_t Instances() const { return manager->GetTransform().Children().size(); }
    UIConfettiManager* manager = nullptr;
};

TEST_F(UIConfettiManagerTest, EachBurstRemovesItsOwnInstanceAndTheManagerGoesOffWhenNoneRemain) {
    EXPECT_FALSE(manager->GetGameObject().ActiveSelf());
    UIConfettiManager::SpawnConfettiIn(*scene);
    Engine::GameObject* first = manager->LatestConfetti();
    EXPECT_TRUE(manager->GetGameObject().ActiveSelf());
    Frames(20); // 2 s
    UIConfettiManager::SpawnConfettiIn(*scene);
    Engine::GameObject* second = manager->LatestConfetti();
    EXPECT_NE(first, second) << "the newest is kept";
    EXPECT_EQ(Instances(), 2u) << "both show";
    EXPECT_EQ(manager->ShownBursts(), 2);

    // The first burst is now 31 frames old, or 3.1 s, and the second only 1.1 s, so just one may
    // end.
    Frames(11); // the first ends at 3 s
    EXPECT_EQ(Instances(), 1u);
    EXPECT_EQ(manager->LatestConfetti(), second) << "the first burst removed its own instance";
    EXPECT_TRUE(manager->GetGameObject().ActiveSelf()) << "the second still shows";

    // Brings the second burst to 31 frames as well: 11 before and 20 here.
    Frames(20);
    EXPECT_EQ(Instances(), 0u);
    EXPECT_FALSE(manager->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->LatestConfetti(), nullptr);
}

TEST_F(UIConfettiManagerTest, ABurstWaitsOutAPause) {
    UIConfettiManager::SpawnConfettiIn(*scene);
    scene->GetTime().SetTimeScale(0.0f);
    // These 5 s would outlast the burst if it followed the clock; at time scale 0 they add nothing
    // to its age.
    Frames(50);
    EXPECT_EQ(Instances(), 1u) << "three seconds of game time, not of the clock";
    scene->GetTime().SetTimeScale(1.0f);
    // The full length is still to run after the pause, hence 31 frames again.
    Frames(31);
    EXPECT_EQ(Instances(), 0u);
}

} // namespace
