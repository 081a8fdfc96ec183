// The in-level panel's dormant wave label: nothing subscribes it, but its handlers behave as the
// panel would have them.
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Game/WaveLabel.h"
#include "game/GameAssets.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

using namespace Game::UISystem;

namespace {

// Loads the panel template into a bare scene and calls the label's handlers directly, as no bus
// subscription would. The pointer found here belongs to the scene, and time moves just through
// Seconds, so each check sees an exact moment of the fade.
class WaveLabelTest : public ::testing::Test {
protected:
    WaveLabelTest() {
        Game::RegisterGameTypes();
        scene.BeginLoad();
        Game::InstantiateTemplate(scene, "ui/game/GamePanel.json");
        scene.EndLoad();
        label = scene.FindObjectOfType<WaveLabel>(true);
    }
    void Seconds(float s) {
        // Ticks of 0.01 s; the added 0.5 rounds to the nearest count, so 1.6 s gives 160 ticks
        // even if the float product lands just below 160.
        for (int i = static_cast<int>(s * 100.0f + 0.5f); i > 0; --i) scene.Tick(0.01f);
    }

    Engine::Scene scene;
    WaveLabel* label = nullptr;
};

TEST_F(WaveLabelTest, TheWaveLabelShowsTheWaveCountedFromOneAndGoesWhenItFaded) {
    // The argument is a zero-based index: 1 reads "WAVE 2".
    label->OnWaveLoad(1);
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    EXPECT_EQ(label->GetComponent<Engine::UI::Text>()->GetText(), "WAVE 2");
    Seconds(1.0f);
    EXPECT_GT(label->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0.9f);
    // Now 2.6 s after the wave loaded: nearly opaque at 1.0 s, inactive by this point.
    Seconds(1.6f);
    EXPECT_FALSE(label->GetGameObject().ActiveSelf()) << "hidden once faded out";

    label->OnWaveLoad(0);
    // The loss hides the label within the call: no tick runs before the check.
    label->OnLevelLose(false);
    EXPECT_FALSE(label->GetGameObject().ActiveSelf());
}

} // namespace
