// The level's card row: a card usable exactly from its trap's energy price, what a tap buys (the
// next level, one past the top, nothing short of energy), the tutorial's event on every purchase,
// the cards of locked traps hidden at the level's start, a gold change in the level that undoes
// nothing, and one press and one level start however often a card is bound.
#include "engine/ui/UIInspector.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Upgrade/Src/UpgradeCard.h"
#include "tests/game/Features/UI/Upgrade/UpgradeScreenTest.h"

#include <algorithm>

namespace {

using namespace UpgradeScreenTesting;
using Game::Features::UI::Upgrade::Src::UpgradeCard;
using Game::Main::BusSystem;

// Counts the tutorial events the cards raise.
struct TutorialEvents {
    void OnEvent() { ++raised; }
    int raised = 0;
};

// A first tutorial still to be played, which the cards move on with their event.
class UnplayedTutorial final : public Engine::Component, public Game::UISystem::IUpgradeTutorial {
public:
    bool IsTutorialPlayed() const override { return false; }
    void ContinuePlaying() override {}
};

class UpgradeCardTest : public UpgradeScreenTest {
protected:
    /// The cards meet an unplayed first tutorial instead of the scene's (played) one.
    void WithUnplayedTutorial() {
        auto& tutorial = scene->CreateObject("UnplayedTutorial").AddComponent<UnplayedTutorial>();
        for (UpgradeCard* card : scene->FindObjectsOfType<UpgradeCard>(true))
            card->SetTutorialManager(Engine::Serialization::InterfaceRef<Game::UISystem::IUpgradeTutorial>(&tutorial));
    }
    void TearDown() override {
        BusSystem::UpgradeCardInTutorial.Unsubscribe(&events, &TutorialEvents::OnEvent);
        UpgradeScreenTest::TearDown();
    }
    /// The first level, its hammer unlocked or not, started from the play button.
    void Play(bool hammerUnlocked = true, int gold = 20) {
        Save({gold});
        SaveTrap(kHammer, hammerUnlocked);
        Start();
        Click("PlayButton");
        Run(0.1f);
    }
    Engine::GameObject& Row(const std::string& path) const {
        Engine::Transform* found = scene->FindObject("EnergyPanel", true)->GetTransform().Find(path);
        if (!found) throw std::runtime_error("the energy panel has no " + path);
        return found->GetGameObject();
    }
    std::string RowText(const std::string& path) const { return Row(path).GetComponent<Engine::UI::Text>()->GetText(); }
    Engine::Color PriceColor(const std::string& card) const {
        return Row(card + "/PriceGroup/Price").GetComponent<Engine::UI::Text>()->GetColor();
    }
    bool Pressable(const std::string& card) const {
        return Engine::UI::PlanTap(*scene, card).problem == Engine::UI::TapProblem::None;
    }
    Game::Features::EnergySystem::EnergyManager& Energy() const {
        return *scene->FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    }
    Game::Features::TrapSystem::Src::TrapBehaviour& Trap(int index) const {
        return *(*scene->FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>()->TrapBehaviour())[index];
    }
    /// Energy granted while the level runs, as if it had filled, and a frame to show it.
    void Grant(int units) {
        Energy().AddEnergy(units);
        Run(1.0f / 60.0f);
    }

    TutorialEvents events;
};

const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kShortRed{0.961f, 0.329f, 0.29f, 1};

TEST_F(UpgradeCardTest, ACardIsUsableFromItsTrapsEnergyPriceUp) {
    struct Case {
        int energy;
        bool spikes; // price 1
        bool hammer; // price 2
    };
    Play();
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.energy);
        Grant(c.energy - Energy().EnergyAmount());
        EXPECT_EQ(RowText("Count/Text"), std::to_string(c.energy));
        EXPECT_EQ(Pressable("UpgradeCard"), c.spikes);
        EXPECT_EQ(Pressable("UpgradeCard2"), c.hammer);
        EXPECT_EQ(PriceColor("UpgradeCard"), c.spikes ? kWhite : kShortRed);
        EXPECT_EQ(PriceColor("UpgradeCard2"), c.hammer ? kWhite : kShortRed);
        EXPECT_EQ(Row("UpgradeCard2").GetComponent<Engine::UI::Image>()->GetSprite(),
                  Art(c.hammer ? "panels/CardFrame" : "panels/CardFrameDisabled"));
    }
    EXPECT_EQ(RowText("UpgradeCard/PriceGroup/Price"), "1");
    EXPECT_EQ(RowText("UpgradeCard2/PriceGroup/Price"), "2");
    EXPECT_EQ(Row("UpgradeCard/Picture").GetComponent<Engine::UI::Image>()->GetSprite(), Art("game/TrapSpikes"));
}

TEST_F(UpgradeCardTest, ATapBuysTheNextLevelAndPastTheTopOneMoreAndEachPurchaseMovesTheTutorialOn) {
    Play();
    WithUnplayedTutorial();
    BusSystem::UpgradeCardInTutorial.Subscribe(&events, &TutorialEvents::OnEvent);
    EXPECT_EQ(RowText("UpgradeCard/Level"), "Level 1");
    int bought = 0;
    while (!Trap(0).IsLevelMaxed()) {
        Grant(1);
        Click("UpgradeCard");
        ++bought;
        ASSERT_EQ(Trap(0).Level(), bought);
        EXPECT_EQ(RowText("UpgradeCard/Level"), "Level " + std::to_string(bought + 1));
        EXPECT_EQ(Energy().EnergyAmount(), 0) << "the price was spent";
        EXPECT_FALSE(Pressable("UpgradeCard")) << "and the card follows the new count at once";
    }
    Grant(1);
    Click("UpgradeCard");
    EXPECT_EQ(Trap(0).Level(), bought + 1) << "past the top the trap still gets a level";
    EXPECT_EQ(RowText("UpgradeCard/Level"), "Level " + std::to_string(bought + 2));
    EXPECT_EQ(Energy().EnergyAmount(), 0);
    EXPECT_EQ(events.raised, bought + 1) << "every purchase, the one past the top too";
    EXPECT_EQ(RowText("Count/Text"), "0");
}

TEST_F(UpgradeCardTest, AtTheLevelsStartOnlyUnlockedTrapsHaveACardAndNoneIsUsable) {
    for (bool hammerUnlocked : {false, true}) {
        SCOPED_TRACE(hammerUnlocked);
        Play(hammerUnlocked);
        EXPECT_TRUE(Row("UpgradeCard").ActiveInHierarchy());
        EXPECT_EQ(Row("UpgradeCard2").ActiveInHierarchy(), hammerUnlocked);
        EXPECT_FALSE(Row("UpgradeCard3").ActiveInHierarchy()) << "the first level has two traps";
        EXPECT_FALSE(Row("UpgradeCard4").ActiveInHierarchy());
        EXPECT_FALSE(Pressable("UpgradeCard"));
        EXPECT_EQ(Row("UpgradeCard").GetComponent<UpgradeCard>()->Adapter(), Panel().TrapUpgradable(0))
            << "the screen's adapter, which the driver's words use too";
        EXPECT_EQ(Row("UpgradeCard3").GetComponent<UpgradeCard>()->Adapter(), nullptr);
        TearDownScene();
    }
}

TEST_F(UpgradeCardTest, AGoldChangeInALevelKeepsWhatItBoughtTheBasesDamageAndTheCardsUsable) {
    Play();
    auto& base = *scene->FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>();
    Grant(2);
    Click("UpgradeCard");
    BusSystem::CallHitBase(20.0f);
    ASSERT_EQ(Trap(0).Level(), 1);
    ASSERT_EQ(base.Health(), 40.0f);
    ASSERT_TRUE(Pressable("UpgradeCard"));

    Coins().AddGoldCoins(500); // as a purchase of gold would
    Run(0.1f);
    EXPECT_EQ(Trap(0).Level(), 1) << "the level bought with energy stays";
    EXPECT_EQ(base.Health(), 40.0f) << "the base is not healed";
    EXPECT_TRUE(Pressable("UpgradeCard")) << "the unit left still buys";
    EXPECT_EQ(RowText("UpgradeCard/Level"), "Level 2");
    EXPECT_EQ(Row("UpgradeCard").GetComponent<UpgradeCard>()->Adapter(), Panel().TrapUpgradable(0)) << "bound anew";
    Click("UpgradeCard");
    EXPECT_EQ(Trap(0).Level(), 2);
}

TEST_F(UpgradeCardTest, ManyBindingsLeaveOnePressAndOneLevelStart) {
    Play();
    for (int i = 0; i < 6; ++i) Coins().AddGoldCoins(1); // each change binds the cards anew from the next frame
    Run(0.1f);
    auto* card = Row("UpgradeCard").GetComponent<UpgradeCard>();
    const auto& receivers = BusSystem::LevelStart.Receivers();
    EXPECT_EQ(std::count(receivers.begin(), receivers.end(), static_cast<const void*>(card)), 1);
    WithUnplayedTutorial();
    BusSystem::UpgradeCardInTutorial.Subscribe(&events, &TutorialEvents::OnEvent);
    Grant(3);
    Click("UpgradeCard");
    EXPECT_EQ(Trap(0).Level(), 1) << "one tap, one level";
    EXPECT_EQ(Energy().EnergyAmount(), 2);
    EXPECT_EQ(events.raised, 1);
}

} // namespace
