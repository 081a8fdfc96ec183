// A burst of particles on the interface: what a seed makes of it, where its particles are after
// a while, and that it ends, drawing nothing more, once the last has died.
#include "engine/ui/UIParticleBurst.h"
#include "tests/engine/ui/UIScene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Plays one burst on a 100 by 100 element at the canvas centre and judges it by the quads of its
// mesh, its playing state and its mesh version. The fixture turns rotation and fading off, so a
// test that wants either sets it again. Tests set the burst up, call Play, advance the scene and
// read the result back, mostly as quad centres. Nothing is seen in the mesh until a tick has
// followed the Play.
class UIParticleBurstTest : public UITest::UIScene {
protected:
    UIParticleBurstTest() : burst(Element("Burst", {0, 0}, {100, 100}).GetGameObject().AddComponent<UIParticleBurst>()) {
        burst.SetRotationSpeed(0.0f);
        burst.SetFadeOut(false);
    }

    /// The centre of each quad of the mesh last built (the element's centre is the origin).
    std::vector<glm::vec2> Centres() const {
        // Each particle is four consecutive vertices, and their average is its position whatever
        // its size or rotation. Writing the bound as i + 3 < size keeps the unsigned arithmetic
        // from wrapping on an empty mesh, which gives an empty list.
        std::vector<glm::vec2> centres;
        const auto& vertices = burst.Mesh().Vertices();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
            centres.push_back((vertices[i].position + vertices[i + 1].position + vertices[i + 2].position +
                               vertices[i + 3].position) *
                              0.25f);
        return centres;
    }

    UIParticleBurst& burst;
};

TEST_F(UIParticleBurstTest, ASeededBurstThrowsItsCountWithinItsSpeedsAndSpreadAndTheSameSeedRepeatsIt) {
    burst.SetCount(16);
    burst.SetSpeed({100.0f, 200.0f});
    burst.SetDirection(90.0f);
    burst.SetSpreadAngle(90.0f);
    burst.SetLifetime(2.0f);
    // The deduced return type drops the reference, so each call returns a copy of the vertices.
    // That lets the first throw be compared after later throws have rebuilt the mesh.
    auto throwWithSeed = [&](std::uint32_t seed) {
        burst.SetRandomSeed(seed);
        burst.Play();
        scene.Tick(0.5f);
        return burst.Mesh().Vertices();
    };

    const auto first = throwWithSeed(7);
    ASSERT_EQ(first.size(), 16u * 4u);
    EXPECT_EQ(burst.Mesh().Indices().size(), 16u * 6u);
    // After 0.5 s, speeds of 100 to 200 give distances of 50 to 100, and a 90 degree spread
    // centred on 90 gives angles of 45 to 135.
    for (const glm::vec2 centre : Centres()) {
        const float distance = glm::length(centre);
        const float angle = glm::degrees(std::atan2(centre.y, centre.x));
        EXPECT_GE(distance, 50.0f - 1e-3f);
        EXPECT_LE(distance, 100.0f + 1e-3f);
        EXPECT_GE(angle, 45.0f - 1e-3f);
        EXPECT_LE(angle, 135.0f + 1e-3f);
    }

    const auto again = throwWithSeed(7);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].position, first[i].position);
    EXPECT_NE(throwWithSeed(8)[0].position, first[0].position);
}

TEST_F(UIParticleBurstTest, AParticleFliesFallsTurnsShrinksAndFadesOverItsLife) {
    burst.SetCount(1);
    burst.SetSpeed(200.0f);
    burst.SetDirection(0.0f);
    burst.SetSpreadAngle(0.0f);
    burst.SetGravity(100.0f);
    burst.SetRotationSpeed(90.0f);
    burst.SetLifetime(1.0f);
    burst.SetSizeOverLife(20.0f, 0.0f);
    burst.SetFadeOut(true);
    burst.SetColors({Color(1, 0, 0, 1)});
    burst.Play();

    // Two steps tell exact motion from motion summed frame by frame: 100 · 0.5² / 2 is 12.5, while
    // adding up speeds at each step would give 6.25 or 18.75.
    scene.Tick(0.25f);
    scene.Tick(0.25f);

    // Half its life: 100 to the right, 12.5 fallen, turned 45 degrees, 10 wide, half faded.
    ASSERT_EQ(Centres().size(), 1u);
    EXPECT_NEAR(Centres()[0].x, 100.0f, 1e-4f);
    EXPECT_NEAR(Centres()[0].y, -12.5f, 1e-4f);
    const UIVertex& corner = burst.Mesh().Vertices()[0];
    EXPECT_NEAR(corner.position.x, 100.0f, 1e-4f);
    // The corner starts at (-5, -5) from the centre of the 10 wide quad. Turned 45 degrees it lies
    // straight below the centre, 5·√2 away, so its x is the particle's own.
    EXPECT_NEAR(corner.position.y, -12.5f - 5.0f * glm::root_two<float>(), 1e-4f);
    EXPECT_EQ(corner.color, (Color32{255, 0, 0, 128}));
}

TEST_F(UIParticleBurstTest, TheBurstEndsWithItsLifetimeAndThenDrawsNothing) {
    burst.SetCount(12);
    burst.SetLifetime(1.0f);
    burst.Play();

    scene.Tick(0.75f);
    EXPECT_EQ(Centres().size(), 12u);
    EXPECT_TRUE(burst.IsPlaying());

    // 0.75 + 0.25 is exact in binary, so this tick lands right on the lifetime, and reaching it
    // already counts as the end.
    scene.Tick(0.25f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(burst.Mesh().Empty());
    const std::uint64_t version = burst.MeshVersion();
    Step();
    Step();
    EXPECT_EQ(burst.MeshVersion(), version); // idle: not built again
}

TEST_F(UIParticleBurstTest, ScaledTimeStopsWithTheGameAndUnscaledTimeRunsOn) {
    burst.SetCount(1);
    burst.SetSpeed(100.0f);
    burst.SetDirection(0.0f);
    burst.SetSpreadAngle(0.0f);
    scene.GetTime().SetTimeScale(0.0f);
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        burst.SetUnscaledTime(unscaled);
        burst.Play();
        scene.Tick(0.5f);
        // At time scale 0 the scaled particle is still drawn, at its starting point. The second
        // Play replaces the first burst, so there is again one quad, now 0.5 · 100 = 50 along.
        ASSERT_EQ(Centres().size(), 1u);
        EXPECT_FLOAT_EQ(Centres()[0].x, unscaled ? 50.0f : 0.0f);
    }
}

TEST_F(UIParticleBurstTest, StoppedOrNeverPlayedItDrawsNothingAndPlayOnEnableThrowsOnShowing) {
    Step();
    EXPECT_TRUE(burst.Mesh().Empty());

    burst.Play();
    Step();
    EXPECT_FALSE(burst.Mesh().Empty());
    burst.Stop();
    Step();
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(burst.Mesh().Empty());

    burst.SetPlayOnEnable(true);
    // The component was already enabled when the flag was set, so it takes a hide and a show to
    // trigger the throw.
    burst.GetGameObject().SetActive(false);
    burst.GetGameObject().SetActive(true);
    EXPECT_TRUE(burst.IsPlaying());
}

} // namespace
