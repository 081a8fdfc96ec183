// The level's energy bar: its fill on a material of its own, the count in plain digits, and its
// two subscriptions to the energy supply, which leave with it and with nothing else.
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/UI/Upgrade/Src/EnergyPanel.h"
#include "tests/game/Features/UI/Upgrade/UpgradeScreenTest.h"

#include <algorithm>

namespace {

using namespace UpgradeScreenTesting;

// Reaches the level's energy bar and the energy manager that feeds it. Both accessors search the
// scene anew on each call and dereference the result unchecked, so Bar() must not be called once
// the panel has been destroyed.
class EnergyPanelTest : public UpgradeScreenTest {
protected:
    EnergyPanel& Bar() const { return *scene->FindObjectOfType<EnergyPanel>(true); }
    Game::Features::EnergySystem::EnergyManager& Energy() const {
        return *scene->FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    }
    std::string CountText() const {
        return scene->FindObject("EnergyPanel", true)->GetTransform().Find("Count/Text")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }
};

TEST_F(EnergyPanelTest, TheBarFillsOnItsOwnMaterialAndTheCountShowsPlainDigits) {
    Save({});
    Start();
    Click("PlayButton");
    Run(2.0f); // half a unit at one unit in four seconds
    Engine::Material* fill = Bar().FillMaterial();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Name(), "RUNTIMETEST");
    auto* image = scene->FindObject("EnergyPanel", true)->GetTransform().Find("Bar/Fill")->GetGameObject().GetComponent<Engine::UI::Image>();
    // The image must draw with the very material the panel writes to; otherwise the fill value
    // checked next would not be the one on screen.
    EXPECT_EQ(image->GetMaterial(), fill);
    EXPECT_NEAR(fill->GetFloat(Engine::Shader::PropertyToID("_FillAmount")), Energy().CurrentEnergyLoading(), 1e-6);
    // Two seconds of a four-second unit give 0.5. The margin of 0.02 allows about 0.08 seconds of
    // difference from frame steps.
    EXPECT_NEAR(Energy().CurrentEnergyLoading(), 0.5f, 0.02f);

    // No whole unit has filled yet, so the count is exactly the amount granted. It is read without
    // running a frame, so the event has to update the text at once.
    Energy().AddEnergy(1250);
    EXPECT_EQ(CountText(), "1250") << "no grouping";
}

TEST_F(EnergyPanelTest, ItsSubscriptionsLeaveWithItAndNoOneElsesDo) {
    Save({});
    Start();
    // A second receiver on both events shows that the panel removes its own subscriptions rather
    // than clearing the lists.
    struct Listener {
        void OnFill(float) {}
        void OnCount(int) {}
    } other;
    Energy().FillEnergy.Subscribe(&other, &Listener::OnFill);
    Energy().PropagateEnergyCount.Subscribe(&other, &Listener::OnCount);
    // The address is taken before the panel is destroyed and afterwards serves only for
    // comparison; it is not dereferenced.
    const void* panel = &Bar();
    const auto holds = [](const auto& event, const void* receiver) {
        const auto receivers = event.Receivers();
        return std::count(receivers.begin(), receivers.end(), receiver);
    };
    EXPECT_EQ(holds(Energy().FillEnergy, panel), 1);
    EXPECT_EQ(holds(Energy().PropagateEnergyCount, panel), 1);
    scene->Destroy(Bar().GetGameObject());
    // One frame runs after Destroy before the receivers are counted again.
    Run(1.0f / 60.0f);
    EXPECT_EQ(holds(Energy().FillEnergy, panel), 0);
    EXPECT_EQ(holds(Energy().PropagateEnergyCount, panel), 0);
    EXPECT_EQ(holds(Energy().FillEnergy, &other), 1);
    EXPECT_EQ(holds(Energy().PropagateEnergyCount, &other), 1);
    // The listener is a local of this test while the energy manager belongs to the scene, so it
    // has to unsubscribe before it goes out of scope.
    Energy().FillEnergy.Unsubscribe(&other, &Listener::OnFill);
    Energy().PropagateEnergyCount.Unsubscribe(&other, &Listener::OnCount);
}

} // namespace
