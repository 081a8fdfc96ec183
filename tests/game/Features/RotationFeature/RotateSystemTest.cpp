// The batched spin of decorative objects: registration, the shared work array's growth, the axis
// and the space each object turns in.
#include "engine/core/Scene.h"
#include "game/Features/RotationFeature/RotateComponent.h"
#include "game/Features/RotationFeature/RotateSystem.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <bit>
#include <vector>

namespace {

constexpr float kFrame = 0.25f; // exact in binary: 90 degrees a second turns 22.5 degrees a frame

// A quaternion and its negation are the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so the tolerance is
// about half a degree.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

class RotateSystemTest : public ::testing::Test {
protected:
    // Spinners turn only while a RotateSystem is in the scene, so it is created before any of
    // them.
    void SetUp() override { scene.CreateObject("Rotation").AddComponent<RotateSystem>(); }

    // The fields are set after AddComponent, when the component is already registered, so the
    // system has to read them at the tick and not at registration.
    RotateComponent& Spinner(::Axis axis = ::Axis::Y, bool local = true, float speed = 90.0f) {
        auto& component = scene.CreateObject("Spinner").AddComponent<RotateComponent>();
        component.Axis = axis;
        component.UseLocalRotation = local;
        component.RotationSpeed = speed;
        return component;
    }

    Engine::Scene scene;
};

TEST_F(RotateSystemTest, EachEnabledComponentIsRegisteredOnceAndLeavesWhenDisabled) {
    RotateComponent& spinner = Spinner();
    // The component registered itself when it was added, so this is the second registration. A
    // duplicate entry would turn it 45 degrees in the tick below instead of 22.5.
    RotateSystem::Register(spinner);
    EXPECT_EQ(RotateSystem::RegisteredCount(), 1u) << "registering again keeps one entry";

    scene.Tick(kFrame);
    EXPECT_TRUE(Near(spinner.GetTransform().Rotation(), Engine::EulerToQuat({0, 22.5f, 0}))) << "turned once, not twice";

    spinner.SetEnabled(false);
    EXPECT_EQ(RotateSystem::RegisteredCount(), 0u);
    scene.Tick(kFrame);
    EXPECT_TRUE(Near(spinner.GetTransform().Rotation(), Engine::EulerToQuat({0, 22.5f, 0}))) << "a disabled one stays put";
}

// The array is the process's and never shrinks, so an earlier scene may have grown it already: the
// test fills whatever it finds, then goes one past it.
TEST_F(RotateSystemTest, TheWorkArrayDoublesWhenFullAndNeverShrinks) {
    const std::size_t found = RotateSystem::Capacity();
    ASSERT_GE(found, RotateSystem::kInitialCapacity);
    // A capacity that starts at a power of two and only doubles stays a power of two.
    ASSERT_TRUE(std::has_single_bit(found)) << found;
    std::vector<RotateComponent*> spinners;
    for (std::size_t i = 0; i < found; ++i) spinners.push_back(&Spinner());
    scene.Tick(kFrame);
    // Exactly full is not yet over: the array grows for the entry after this.
    EXPECT_EQ(RotateSystem::Capacity(), found);

    spinners.push_back(&Spinner());
    scene.Tick(kFrame);
    EXPECT_EQ(RotateSystem::Capacity(), 2 * found);
    // The newest spinner has had one tick and the oldest two, so 22.5 and 45 degrees show that
    // growing neither skipped the new entry nor lost the earlier ones.
    EXPECT_TRUE(Near(spinners.back()->GetTransform().Rotation(), Engine::EulerToQuat({0, 22.5f, 0})));
    EXPECT_TRUE(Near(spinners.front()->GetTransform().Rotation(), Engine::EulerToQuat({0, 45.0f, 0})));

    for (RotateComponent* spinner : spinners) spinner->SetEnabled(false);
    scene.Tick(kFrame);
    EXPECT_EQ(RotateSystem::Capacity(), 2 * found);
}

TEST_F(RotateSystemTest, TurnsAboutItsAxisWithAnyUnknownAxisTakenAsY) {
    const struct {
        const char* name;
        ::Axis axis;
        glm::vec3 vector;
    } cases[] = {
        {"X", ::Axis::X, {1, 0, 0}},
        {"Y", ::Axis::Y, {0, 1, 0}},
        {"Z", ::Axis::Z, {0, 0, 1}},
        {"outside 0..2", static_cast<::Axis>(7), {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new spinner starts unrotated, so after one tick its whole rotation is the 22.5 degree
        // turn about the expected axis.
        RotateComponent& spinner = Spinner(c.axis);
        EXPECT_EQ(spinner.GetAxisVector(), c.vector);
        scene.Tick(kFrame);
        EXPECT_TRUE(Near(spinner.GetTransform().Rotation(), glm::angleAxis(glm::radians(22.5f), c.vector)));
        spinner.SetEnabled(false);
    }
}

TEST_F(RotateSystemTest, LocalSpinsFollowTheObjectsTiltAndWorldSpinsDoNot) {
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    RotateComponent& local = Spinner(::Axis::Y, true);
    RotateComponent& world = Spinner(::Axis::Y, false);
    local.GetTransform().SetRotation(tilt);
    world.GetTransform().SetRotation(tilt);

    scene.Tick(kFrame);

    // The right-hand factor applies first. The tilt carries the object's own Y axis onto world +Z,
    // so the local spin is tilt * turn and the world spin is turn * tilt. The dot product of the
    // two results is about 0.96, far enough from 1 for Near to tell them apart.
    const glm::quat turn = glm::angleAxis(glm::radians(22.5f), glm::vec3(0, 1, 0));
    EXPECT_TRUE(Near(local.GetTransform().Rotation(), tilt * turn));
    EXPECT_TRUE(Near(world.GetTransform().Rotation(), turn * tilt));
}

} // namespace
