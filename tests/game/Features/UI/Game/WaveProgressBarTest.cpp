// The in-level panel's dormant kill bar: nothing subscribes it, but its handlers behave as the
// panel would have them, and it fills through a material of its own.
#include "engine/core/Scene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/UI/Game/WaveProgressBar.h"
#include "game/GameAssets.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

using namespace Game::UISystem;

namespace {

// Drives the bar's handlers by hand in a scene that holds just the panel template, then reads the
// results from three places: the label's text, the fill material's properties and the bar's fade
// state. The text changes within a handler call, while fill and fade are animated and need Seconds
// to move them on.
class WaveProgressBarTest : public ::testing::Test {
protected:
    WaveProgressBarTest() {
        Game::RegisterGameTypes();
        scene.BeginLoad();
        panel = Game::InstantiateTemplate(scene, "ui/game/GamePanel.json");
        scene.EndLoad();
        bar = scene.FindObjectOfType<WaveProgressBar>(true);
    }
    // Rounds to whole ticks of 0.01 s, so 0.55 s runs 55 of them.
    void Seconds(float s) {
        for (int i = static_cast<int>(s * 100.0f + 0.5f); i > 0; --i) scene.Tick(0.01f);
    }
    std::string BarText() const {
        return panel->GetTransform().Find("WaveProgressBar/Label")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }
    // Reads the value the shader would draw with, from the bar's own material, rather than a
    // number kept by the bar.
    float Fill() { return bar->FillMaterial().GetFloat(Engine::Shader::PropertyToID("_FillAmount")); }

    Engine::Scene scene;
    Engine::GameObject* panel = nullptr;
    WaveProgressBar* bar = nullptr;
};

TEST_F(WaveProgressBarTest, TheBarCountsKillsIntoItsOwnMaterialAndFadesWithTheWaves) {
    auto* level = Game::GameAssets().Find<Game::LevelSystem::Level>("levels/StoneAge/Level1.json");
    ASSERT_TRUE(level);
    const int total = level->GetTotalEnemyCount();
    // With a single enemy one kill would fill the bar to 1.0, which is also the material's
    // default, and the fill check below could not tell a written value from an untouched one.
    ASSERT_GT(total, 1);

    auto* fill = panel->GetTransform().Find("WaveProgressBar/Fill")->GetGameObject().GetComponent<Engine::UI::Image>();
    ASSERT_EQ(fill->GetMaterial(), nullptr) << "authored without a material";
    bar->OnSendCurrentLevelData(level);
    EXPECT_EQ(BarText(), "0/" + std::to_string(total)) << "a whole count without decimals";

    bar->OnEnemyKilled({});
    EXPECT_EQ(BarText(), "1/" + std::to_string(total));
    ASSERT_NE(fill->GetMaterial(), nullptr) << "the first fill made the bar its own material";
    // Compared by address: the image must draw with the very material the bar writes to, or later
    // fills would not be seen.
    EXPECT_EQ(fill->GetMaterial(), &bar->FillMaterial());
    EXPECT_EQ(fill->GetMaterial()->GetShader().Name(), Engine::ShaderNames::kUIFill);
    Seconds(0.2f);
    EXPECT_NEAR(Fill(), 1.0f / static_cast<float>(total), 1e-4f) << "filled over 0.2 s";

    // A level start puts the kills back to 0 but keeps the total received earlier, so the level
    // data need not be sent again.
    bar->OnLevelStart();
    EXPECT_EQ(BarText(), "0/" + std::to_string(total));
    Seconds(0.2f);
    EXPECT_NEAR(Fill(), 0.0f, 1e-4f);

    bar->OnWaveStart(2);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar->IsInFadeAnimation());
    // Stops partway through the fade-in, where a material that missed the alpha would differ from
    // the canvas group.
    Seconds(0.25f);
    const float alpha = bar->GetComponent<Engine::UI::CanvasGroup>()->Alpha();
    EXPECT_NEAR(bar->FillMaterial().GetFloat(Engine::Shader::PropertyToID("_CanvasGroupAlpha")), alpha, 1e-4f)
        << "the fading alpha handed to the material";
    // 0.55 s after the wave start the fade-in is over.
    Seconds(0.3f);
    EXPECT_FALSE(bar->IsInFadeAnimation());

    bar->OnWaveEnd();
    EXPECT_TRUE(bar->IsInFadeAnimation());
    // The fade-out needs ticks too: the bar stays active while fading and is switched off at its
    // end.
    Seconds(0.55f);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf()) << "gone when faded out";
    EXPECT_FALSE(bar->IsInFadeAnimation());
}

TEST_F(WaveProgressBarTest, ALevelWithoutEnemiesLeavesTheBarUnwrittenAndALossHidesIt) {
    bar->OnWaveStart(1);
    bar->OnSendCurrentLevelData(nullptr); // no enemies: nothing to divide by
    EXPECT_EQ(BarText(), "0/0");
    bar->OnEnemyKilled({});
    // Longer than the 0.2 s a fill takes, so a fill started by the kill would have shown by now.
    Seconds(0.3f);
    EXPECT_NEAR(Fill(), 1.0f, 1e-4f) << "the material's default: never written";
    // Unlike a wave's end, a loss hides the bar at once, without a fade to wait for.
    bar->OnLevelLose(true);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

} // namespace
