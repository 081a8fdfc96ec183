// The top bar's balance label as authored: the compact form, the pop of a changed amount, and the
// delayed count of a grant with the rules of its callback; a count pending while the balance
// changes ends on the balance of that moment.
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/TopBar/CoinLabel.h"
#include "game/GameAssets.h"
#include "game/GameTypes.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::UISystem::CoinLabel;

namespace {

// Counts the openings the gold label asks of the coin shop.
class RecordingShopPopup final : public Engine::Component, public Game::UISystem::ICoinShopPopup {
public:
    int opens = 0;
    void Open() override { ++opens; }
};

class CoinLabelTest : public ::testing::Test {
protected:
    CoinLabelTest() {
        Game::RegisterGameTypes();
        scene.BeginLoad();
        Engine::GameObject* canvas = Game::InstantiateTemplate(scene, "ui/MainCanvas.json");
        Game::InstantiateTemplate(scene, "ui/topbar/TopBar.json", canvas);
        shop = &scene.CreateObject("CoinShop").AddComponent<RecordingShopPopup>();
        scene.EndLoad();
        label = scene.FindObjectOfType<CoinLabel>(true);
    }
    std::string Shown() const { return label->GetComponent<Engine::UI::Text>()->GetText(); }
    float Scale() const { return label->GetTransform().LocalScale().x; }
    void Seconds(float s) {
        for (int i = static_cast<int>(s * 100.0f + 0.5f); i > 0; --i) scene.Tick(0.01f);
    }

    void Tap(const std::string& name) {
        scene.Tick(0.01f); // a pass lays the bar out
        TestSupport::Tap(scene, name, 0.01f);
    }

    Engine::Scene scene;
    CoinLabel* label = nullptr;
    RecordingShopPopup* shop = nullptr;
};

TEST_F(CoinLabelTest, AGoldLabelPressOpensTheCoinShopFoundInTheScene) {
    Tap("GoldLabel");
    EXPECT_EQ(shop->opens, 1);
    label->OnClick(1); // another coin type's label opens nothing
    EXPECT_EQ(shop->opens, 1);
}

TEST_F(CoinLabelTest, ANewAmountShowsCompactAndPopsOnlyWhenItsTextChanges) {
    label->UpdateText(1500, false);
    EXPECT_EQ(Shown(), "1.5k");
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "no pop without animation";

    label->UpdateText(1500, true);
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the same text: nothing happens";
    label->UpdateText(1501, true);
    EXPECT_EQ(Shown(), "1.5k") << "a new amount with the same compact text is no change";
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    label->UpdateText(20, true);
    EXPECT_EQ(Shown(), "20");
    Seconds(0.15f);
    EXPECT_NEAR(Scale(), 1.2f, 1e-4f) << "up to 1.2 in 0.15 s";
    label->UpdateText(25, true);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "a new pop starts from 1, the running one stopped";
    Seconds(0.25f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f) << "and back to 1 in 0.1 s more";
}

TEST_F(CoinLabelTest, AGrantCountsUpAfterItsDelayThenCallsBackThenShowsItsEnd) {
    label->UpdateText(100, false);
    std::vector<std::string> seen;
    label->UpdateTextTween(100, 600, true, 1.0f, [&] { seen.push_back("callback with " + Shown()); });
    Seconds(0.9f);
    EXPECT_EQ(Shown(), "100") << "the old balance during the delay";
    Seconds(0.24f);
    EXPECT_NE(Shown(), "100");
    EXPECT_NE(Shown(), "600") << "counting";
    EXPECT_TRUE(seen.empty());
    Seconds(0.2f);
    EXPECT_EQ(Shown(), "600");
    EXPECT_EQ(seen, std::vector<std::string>{"callback with 600"}) << "once, at the end of the count";
}

TEST_F(CoinLabelTest, TheCountRulesEqualValuesNoAnimationAndACountStillRunning) {
    struct Case {
        const char* name;
        int current, target;
        bool canAnimate;
        const char* shownAtOnce;
        int callbacks; // of this call's callback, after the count had time to end
    };
    for (const Case& c : {Case{"equal values start nothing and call nothing", 100, 100, true, "5", 0},
                          Case{"without animation the target shows at once, no callback", 100, 300, false, "300", 0},
                          Case{"animated, the callback at its end", 100, 300, true, "5", 1}}) {
        SCOPED_TRACE(c.name);
        label->UpdateText(5, false);
        int callbacks = 0;
        label->UpdateTextTween(c.current, c.target, c.canAnimate, 0.5f, [&] { ++callbacks; });
        EXPECT_EQ(Shown(), c.shownAtOnce);
        Seconds(1.0f);
        EXPECT_EQ(callbacks, c.callbacks);
    }

    // A second count completes the first at once: its callback runs and its end shows, then the
    // second one counts.
    int first = 0, second = 0;
    label->UpdateTextTween(0, 50, true, 2.0f, [&] { ++first; });
    label->UpdateTextTween(50, 70, true, 2.0f, [&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Shown(), "50");
    Seconds(2.5f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Shown(), "70");

    // So does a count without animation, which then shows its own target.
    label->UpdateTextTween(70, 90, true, 2.0f, [&] { ++first; });
    label->UpdateTextTween(90, 95, false, 0.0f, [&] { ++second; });
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Shown(), "95");
}

TEST_F(CoinLabelTest, ABalanceShownDuringAPendingCountIsWhereTheCountEnds) {
    label->UpdateText(100, false);
    label->UpdateTextTween(100, 600, true, 1.0f, nullptr);
    label->UpdateText(550, true); // spent 50 while the grant waited to count
    EXPECT_EQ(Shown(), "100") << "the count owns the label until it ends";
    Seconds(1.5f);
    EXPECT_EQ(Shown(), "550") << "the live balance, not the grant's stale target";
    label->UpdateText(560, true);
    EXPECT_EQ(Shown(), "560") << "after the count the label follows the balance again";
}

} // namespace
