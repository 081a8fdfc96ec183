/*
 * Ticks scenes in fixed steps and checks when particles are born and die, how they move and are
 * tinted, how systems play and stop, how bad settings are corrected and which systems are listed
 * for drawing. Tests start from still, long-lived particles and override just the fields they are
 * about. Particles born in a quarter-second frame show age 0 at its end, so the ages in the tests
 * run one frame behind the frame count. Play and Stop change the playing state at once, but stop
 * actions wait for a later tick.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kFrame = 0.25f; // exact in binary, so ages and cycle times add up exactly

/// Still particles from a point: what is tested is when they are born and die, not where they go.
ParticleSettings Emitter(float rate, std::vector<ParticleBurst> bursts = {}, float duration = 5.0f, bool looping = true) {
    // playOnAwake keeps its default, and most tests rely on that: their systems emit from the
    // first frame without a call to Play.
    ParticleSettings settings;
    settings.rateOverTime = rate;
    settings.bursts = std::move(bursts);
    settings.duration = duration;
    settings.looping = looping;
    // Far longer than the time the emission cases run, so no death disturbs their counts. Tests
    // about dying set a shorter one.
    settings.startLifetime = 100.0f;
    settings.startSpeed = 0.0f;
    settings.shape.type = ParticleShapeType::Point;
    return settings;
}

/// Counts stop callbacks.
struct StopCounter {
    int count = 0;
    void OnStopped(ParticleSystem&) { ++count; }
};

void Frames(Scene& scene, int frames, float delta = kFrame) {
    for (int i = 0; i < frames; ++i) scene.Tick(delta);
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "axis " << c;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make(ParticleSettings settings, const std::string& name = "Fx") {
        // Settings are taken by value, so a test can change its copy and make another system
        // without touching the first. A system with playOnAwake is already playing when this
        // returns.
        return scene.CreateObject(name).AddComponent<ParticleSystem>(std::move(settings));
    }
    StopCounter stops; // outlives the scene whose systems report to it
    Scene scene;
};

TEST(ParticleEmission, CountsBornByBurstsAndRate) {
    // The limit is not a parameter of Emitter, so this case is built ahead of the table.
    ParticleSettings capped = Emitter(0.0f, {{0.0f, 10}});
    capped.maxParticles = 4;
    const struct {
        const char* name;
        ParticleSettings settings;
        float delta;
        int frames;
        // A frame covers its start but not its end. At 2 per second, three frames owe 1.5
        // particles: one is born and the half is carried, so the fourth frame makes 2. With a 1 s
        // cycle, eight frames cover [0, 2) and meet the bursts at 0 and 1, giving 6; the ninth
        // meets the one at 2. A single 2.5 s frame passes the same three starts and gives 9.
        std::size_t expected;
    } cases[] = {
        {"a burst at 0 comes with the first frame", Emitter(0.0f, {{0.0f, 5}}), kFrame, 1, 5},
        {"a burst at 0.5 s is not due in [0, 0.5)", Emitter(0.0f, {{0.5f, 5}}), kFrame, 2, 0},
        {"a burst at 0.5 s comes in [0.5, 0.75)", Emitter(0.0f, {{0.5f, 5}}), kFrame, 3, 5},
        {"8 per second for one second", Emitter(8.0f), 0.125f, 8, 8},
        {"fractions of a particle carry over", Emitter(2.0f), kFrame, 3, 1},
        {"the carried fractions add up", Emitter(2.0f), kFrame, 4, 2},
        {"one long frame spans whole cycles", Emitter(0.0f, {{0.0f, 3}}, 1.0f), 2.5f, 1, 9},
        {"a looping cycle repeats its bursts", Emitter(0.0f, {{0.0f, 3}}, 1.0f), kFrame, 8, 6},
        {"the next cycle's burst at its start", Emitter(0.0f, {{0.0f, 3}}, 1.0f), kFrame, 9, 9},
        {"a single cycle ends emission", Emitter(8.0f, {}, 0.5f, false), kFrame, 8, 4},
        {"max particles drops the rest", capped, kFrame, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene of its own for each case keeps the clock and the particles of one from reaching
        // the next.
        Scene scene;
        ParticleSystem& system = scene.CreateObject("Fx").AddComponent<ParticleSystem>(c.settings);
        Frames(scene, c.frames, c.delta);
        EXPECT_EQ(system.ParticleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeInScaledTime) {
    ParticleSettings settings = Emitter(0.0f, {{0.0f, 3}});
    settings.startLifetime = 1.0f;
    ParticleSystem& fixed = Make(settings);
    settings.bursts = {{0.0f, 20}};
    // With twenty lifetimes spread over 0.5 to 1, some but not all should have run out at age
    // 0.75, which the two strict comparisons below look for.
    settings.startLifetime = {0.5f, 1.0f};
    ParticleSystem& varied = Make(settings);

    Frames(scene, 1); // born at age 0
    Frames(scene, 3); // age 0.75
    EXPECT_EQ(fixed.ParticleCount(), 3u);
    // Stops the test before the first particle is indexed if there is none.
    ASSERT_EQ(fixed.Particles().size(), 3u);
    EXPECT_FLOAT_EQ(fixed.Particles()[0].age, 0.75f);
    EXPECT_GT(varied.ParticleCount(), 0u) << "lifetimes are drawn from 0.5..1";
    EXPECT_LT(varied.ParticleCount(), 20u) << "lifetimes are drawn from 0.5..1";

    scene.GetTime().SetTimeScale(0.0f);
    // Ten frames would be 2.5 s, well past each lifetime here, if the stopped time scale were not
    // applied.
    Frames(scene, 10);
    EXPECT_EQ(fixed.ParticleCount(), 3u) << "no ageing while time is stopped";
    EXPECT_FLOAT_EQ(fixed.Particles()[0].age, 0.75f);

    scene.GetTime().SetTimeScale(1.0f);
    Frames(scene, 1); // age 1.0
    // A particle dies when its age reaches its lifetime, not one frame later. Steps of 0.25 add up
    // to exactly 1.0, so the comparison does not hang on rounding.
    EXPECT_EQ(fixed.ParticleCount(), 0u);
    EXPECT_EQ(varied.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeTintsTheStartColourByAge) {
    ParticleSettings settings = Emitter(0.0f, {{0.0f, 1}});
    settings.startLifetime = 2.0f;
    settings.startColor = {0.5f, 1.0f, 1.0f, 1.0f};
    // Keys are written value first, then time. Colour runs from red to blue while alpha falls from
    // 1 to 0.
    settings.colorOverLifetime = Gradient({{{1, 0, 0}, 0.0f}, {{0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ParticleSystem& system = Make(settings);

    for (const float age : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.75f}) {
        SCOPED_TRACE(age);
        // Ticks until the particle exists and has reached the wanted age. The count is tested
        // first because there is nothing to index before the birth, and the limit of eight frames
        // ends the loop if the age is never reached.
        for (int frame = 0; frame < 8 && (system.ParticleCount() == 0 || system.Particles()[0].age < age); ++frame)
            Frames(scene, 1);
        ASSERT_EQ(system.ParticleCount(), 1u);
        const float life = age / 2.0f; // the ramp runs over the particle's own lifetime
        const glm::vec4 color = system.Particles()[0].color;
        // The ramp multiplies the start colour. At age 0.5 of 2 s, life is 0.25: red is 0.5 * 0.75
        // = 0.375, blue 0.25 and alpha 0.75. Green is 0 in both keys, so the start colour's full
        // green must not show.
        EXPECT_NEAR(color.r, 0.5f * (1.0f - life), 1e-5f);
        EXPECT_NEAR(color.g, 0.0f, 1e-5f);
        EXPECT_NEAR(color.b, life, 1e-5f);
        EXPECT_NEAR(color.a, 1.0f - life, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndEitherLetsParticlesRunOutOrClearsThem) {
    ParticleSettings settings = Emitter(8.0f);
    settings.startLifetime = 1.0f;
    ParticleSystem& draining = Make(settings);
    ParticleSystem& cleared = Make(settings);
    Frames(scene, 4); // two born per frame: ages 0.75, 0.5, 0.25 and 0
    ASSERT_EQ(draining.ParticleCount(), 8u);

    draining.Stop(ParticleStopBehavior::StopEmitting);
    cleared.Stop(ParticleStopBehavior::StopEmittingAndClear);
    // Playing ends with the call itself, even though eight particles remain; being alive depends
    // on those particles.
    EXPECT_FALSE(draining.IsPlaying());
    EXPECT_FALSE(draining.IsEmitting());
    EXPECT_TRUE(draining.IsAlive());
    EXPECT_EQ(draining.ParticleCount(), 8u);
    EXPECT_EQ(cleared.ParticleCount(), 0u);
    EXPECT_FALSE(cleared.IsAlive());

    Frames(scene, 1);
    EXPECT_EQ(draining.ParticleCount(), 6u) << "the oldest two die; none is born";
    // The youngest stand at 0.25 after the previous frame and need three more to reach their
    // lifetime of 1 s.
    Frames(scene, 3);
    EXPECT_EQ(draining.ParticleCount(), 0u);
    EXPECT_FALSE(draining.IsAlive());
    EXPECT_EQ(cleared.ParticleCount(), 0u);

    draining.Play();
    Frames(scene, 1);
    // One frame at 8 per second owes 2 particles. The time spent stopped must not be made up for.
    EXPECT_EQ(draining.ParticleCount(), 2u) << "playing again starts emitting again";
}

TEST(ParticleStopAction, RunsOnceWhenTheLastParticleOfAStoppedSystemDies) {
    const struct {
        ParticleStopAction action;
        bool active;
        bool alive;
        int callbacks;
    } cases[] = {
        {ParticleStopAction::None, true, true, 0},
        {ParticleStopAction::Disable, false, true, 0},
        {ParticleStopAction::Destroy, false, false, 0},
        {ParticleStopAction::Callback, true, true, 1},
    };
    // Emission can end by itself or through Stop, and each action has to behave the same after
    // either.
    for (const bool naturalEnd : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "action " << static_cast<int>(c.action) << (naturalEnd ? ", cycle ends" : ", Stop"));
            StopCounter stops;
            Scene scene;
            // A single 0.5 s cycle, two particles living 0.5 s from its start.
            ParticleSettings settings = Emitter(0.0f, {{0.0f, 2}}, naturalEnd ? 0.5f : 5.0f, false);
            // Born in the first frame, the particles reach 0.25 in the second and die at 0.5 in
            // the third.
            settings.startLifetime = 0.5f;
            settings.stopAction = c.action;
            GameObject& object = scene.CreateObject("Fx");
            // The Destroy action ends the object during a tick, after which the plain references
            // dangle. The handle can still be asked, and the checks on object and system below
            // depend on its answer.
            const Ref<GameObject> handle(object);
            ParticleSystem& system = object.AddComponent<ParticleSystem>(settings);
            system.Stopped.Subscribe(&stops, &StopCounter::OnStopped);

            Frames(scene, 1);
            // The cycle is 5 s long here, so nothing but this call can end emission within the
            // test. By default Stop lets the living particles run out.
            if (!naturalEnd) system.Stop();
            Frames(scene, 1); // ages 0.25: still alive
            EXPECT_EQ(stops.count, 0);
            EXPECT_TRUE(object.ActiveSelf());
            EXPECT_EQ(system.IsPlaying(), naturalEnd) << "a cycle that ended plays on until its particles die";
            Frames(scene, 1); // age 0.5: the last ones die
            EXPECT_EQ(handle.Alive(), c.alive);
            if (c.alive) {
                EXPECT_EQ(object.ActiveSelf(), c.active);
            }
            EXPECT_EQ(stops.count, c.callbacks);
            // Further frames with no particles left would show an action that runs again on each
            // pass.
            Frames(scene, 4);
            EXPECT_EQ(stops.count, c.callbacks) << "exactly once";
            if (c.alive) {
                EXPECT_FALSE(system.IsPlaying());
            }
        }
    }
}

TEST_F(ParticleSystemTest, StoppedCallbackComesOncePerStopOnlyIfNotPlayedAgainOrDisabledFirst) {
    ParticleSettings settings = Emitter(8.0f);
    settings.startLifetime = 0.5f;
    settings.stopAction = ParticleStopAction::Callback;
    ParticleSystem& system = Make(settings);
    system.Stopped.Subscribe(&stops, &StopCounter::OnStopped);
    Frames(scene, 2);

    system.Stop();
    Frames(scene, 1);
    // The pair born first has just reached 0.5 s and died, but the second pair is at 0.25, so the
    // stop has not completed and playing again cancels it.
    system.Play(); // before the last particle died
    Frames(scene, 8);
    EXPECT_EQ(stops.count, 0) << "a replayed system has not stopped";

    system.Stop(ParticleStopBehavior::StopEmittingAndClear);
    // The particles are already cleared, so this second call meets a system that is stopped and
    // empty with its callback still pending.
    system.Stop(); // stopping twice is still one stop
    EXPECT_EQ(stops.count, 0) << "the callback waits for the simulation pass";
    Frames(scene, 1);
    EXPECT_EQ(stops.count, 1);

    system.Play();
    Frames(scene, 1);
    system.Stop();
    // The pair born in the frame above reaches its 0.5 s in the second of these frames.
    Frames(scene, 3);
    EXPECT_EQ(stops.count, 2) << "each play gets its own stop";

    // Disabled with its stop pending: never reported, not even once enabled again.
    settings.playOnAwake = false;
    // Without playOnAwake, enabling the object again does not restart the system, so a silent
    // counter cannot be put down to a replay. It shares the counter with the first system, which
    // has stopped for good and adds nothing more.
    ParticleSystem& quiet = Make(settings, "Quiet");
    quiet.Stopped.Subscribe(&stops, &StopCounter::OnStopped);
    quiet.Play();
    Frames(scene, 1);
    quiet.Stop();
    quiet.GetGameObject().SetActive(false);
    EXPECT_EQ(quiet.ParticleCount(), 0u) << "disabling clears";
    quiet.GetGameObject().SetActive(true);
    Frames(scene, 3);
    EXPECT_EQ(stops.count, 2) << "a disabled system reports no stop";
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysOnEveryEnableAndWithChildrenReachesTheSystemsBelow) {
    ParticleSettings settings = Emitter(0.0f, {{0.0f, 2}});
    settings.playOnAwake = false;
    ParticleSystem& parent = Make(settings, "Parent");
    GameObject& below = scene.CreateObject("Child", &parent.GetTransform());
    ParticleSystem& child = below.AddComponent<ParticleSystem>(settings);
    EXPECT_FALSE(parent.IsPlaying());

    // False leaves out the systems below; the calls without that argument reach them too.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Stop(ParticleStopBehavior::StopEmittingAndClear);
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    Frames(scene, 1);
    EXPECT_EQ(child.ParticleCount(), 2u);

    // Empties the parent alone. The child keeps its two particles, whose 100 s lifetime has hardly
    // begun, and that is what the two IsAlive checks tell apart.
    parent.Clear(false);
    parent.Stop(ParticleStopBehavior::StopEmitting, false);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "the child still holds particles";
    parent.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_EQ(child.ParticleCount(), 0u);

    settings.playOnAwake = true;
    ParticleSystem& onAwake = Make(settings, "OnAwake");
    EXPECT_TRUE(onAwake.IsPlaying());
    Frames(scene, 1);
    onAwake.GetGameObject().SetActive(false);
    EXPECT_FALSE(onAwake.IsPlaying());
    onAwake.GetGameObject().SetActive(true);
    EXPECT_TRUE(onAwake.IsPlaying());
    Frames(scene, 1);
    // Two and not four: the burst from before the object was disabled is gone, and enabling
    // started the cycle from its beginning.
    EXPECT_EQ(onAwake.ParticleCount(), 2u) << "a fresh cycle, with its burst";
}

TEST_F(ParticleSystemTest, ParticlesMoveInTheirSimulationSpace) {
    ParticleSettings settings = Emitter(0.0f, {{0.0f, 1}});
    settings.startSpeed = 4.0f;
    settings.simulationSpace = ParticleSimulationSpace::World;
    ParticleSystem& world = Make(settings, "World");
    settings.simulationSpace = ParticleSimulationSpace::Local;
    ParticleSystem& local = Make(settings, "Local");
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)); // +z becomes +x
    for (ParticleSystem* system : {&world, &local}) {
        system->GetTransform().SetPositionAndRotation({1, 0, 0}, quarterTurn);
        system->GetTransform().SetLocalScale(glm::vec3(2.0f));
    }

    Frames(scene, 1); // born at the system's origin
    Frames(scene, 1); // 4 units/s for 0.25 s, doubled by the scale only where it is local
    // One second covers 4 units, so one frame covers 1. The world system goes from x = 1 to 2; the
    // local one has its step doubled by the scale and reaches 3.
    ExpectNear(world.WorldPosition(world.Particles()[0]), {2, 0, 0});
    ExpectNear(local.WorldPosition(local.Particles()[0]), {3, 0, 0});
    // The default start size of 1 is multiplied by the scale of 2 that the system had at the
    // birth.
    EXPECT_FLOAT_EQ(world.WorldSize(world.Particles()[0]), 2.0f);

    for (ParticleSystem* system : {&world, &local}) {
        // No tick follows the move, so what changes below comes from the transform alone. The
        // local particle sits at (0, 0, 1) in its system's space and so lands at z = 5 + 1.
        system->GetTransform().SetPositionAndRotation({0, 0, 5}, glm::quat(1, 0, 0, 0));
        system->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    ExpectNear(world.WorldPosition(world.Particles()[0]), {2, 0, 0}); // left behind
    ExpectNear(local.WorldPosition(local.Particles()[0]), {0, 0, 6}); // carried along
    EXPECT_FLOAT_EQ(world.WorldSize(world.Particles()[0]), 2.0f) << "sized at birth";
    EXPECT_FLOAT_EQ(local.WorldSize(local.Particles()[0]), 1.0f) << "sized by the system now";
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldWhateverTheSystemsRotation) {
    ParticleSettings settings = Emitter(0.0f, {{0.0f, 1}});
    settings.gravityModifier = 1.0f;
    settings.simulationSpace = ParticleSimulationSpace::Local;
    ParticleSystem& system = Make(settings);
    // The particle is simulated in this turned space, so gravity has to be turned into it; applied
    // along the local axis, it would pull sideways in the world.
    system.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));

    Frames(scene, 3); // born, then two steps of 0.25 s
    // The first step moves by 9.81 * 0.25 * 0.25 and the second by 9.81 * 0.5 * 0.25, about 1.84
    // in all. Moving before the velocity is updated would give only about 0.61.
    const float fall = 9.81f * (0.25f * 0.25f + 0.5f * 0.25f); // velocity is updated before position
    ExpectNear(system.WorldPosition(system.Particles()[0]), {0, -fall, 0});
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSettings settings = Emitter(0.0f, {{0.0f, 10}});
    // Position, speed, size and lifetime are all given a spread, so a difference in the random
    // sequence has several places to show.
    settings.shape = {ParticleShapeType::Sphere, 2.0f, 0.0f};
    settings.startSpeed = {1.0f, 3.0f};
    settings.startSize = {0.5f, 1.5f};
    settings.startLifetime = {1.0f, 2.0f};
    settings.randomSeed = 7;
    ParticleSystem& first = Make(settings);
    ParticleSystem& twin = Make(settings);
    settings.randomSeed = 8;
    ParticleSystem& other = Make(settings);
    Frames(scene, 1);
    // Copied, because the system is cleared and emits anew before the comparison at the end.
    const std::vector<Particle> original(first.Particles().begin(), first.Particles().end());

    // Compares floats exactly: the same draws through the same arithmetic must give the same bits,
    // so no tolerance is wanted.
    auto same = [](std::span<const Particle> a, std::span<const Particle> b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].size != b[i].size ||
                a[i].lifetime != b[i].lifetime)
                return false;
        return true;
    };
    EXPECT_TRUE(same(first.Particles(), twin.Particles()));
    EXPECT_FALSE(same(first.Particles(), other.Particles()));

    first.Stop(ParticleStopBehavior::StopEmittingAndClear);
    // Reseeded while empty and before Play, so the births of the next frame are the first to draw
    // from the restarted sequence.
    first.SetRandomSeed(7);
    first.Play();
    Frames(scene, 1);
    EXPECT_TRUE(same(first.Particles(), original)) << "reseeding replays the sequence";
}

TEST(ParticleSettingsCheck, OutOfRangeFieldsAreCorrectedWithAWarningNamingThem) {
    const struct {
        // The lambdas capture nothing and so convert to plain function pointers, which lets each
        // row carry its own way to spoil the settings and to check the result.
        void (*spoil)(ParticleSettings&);
        const char* warning;
        bool (*corrected)(const ParticleSettings&);
    } cases[] = {
        {[](ParticleSettings& s) { s.duration = 0.0f; }, "duration must be at least 0.05 s (was 0); using 0.05.",
         [](const ParticleSettings& s) { return s.duration == 0.05f; }},
        {[](ParticleSettings& s) { s.rateOverTime = -2.0f; }, "rateOverTime must not be negative (was -2); using 0.",
         [](const ParticleSettings& s) { return s.rateOverTime == 0.0f; }},
        {[](ParticleSettings& s) { s.bursts = {{0.0f, 1}, {0.1f, -3}}; }, "bursts[1].count must not be negative",
         [](const ParticleSettings& s) { return s.bursts[1].count == 0 && s.bursts[0].count == 1; }},
        {[](ParticleSettings& s) { s.startLifetime = {0.0f, 1.0f}; }, "startLifetime.min must be above 0",
         [](const ParticleSettings& s) { return s.startLifetime.min == 0.05f && s.startLifetime.max == 1.0f; }},
        {[](ParticleSettings& s) { s.startSize = {1.0f, -1.0f}; }, "startSize.max must not be negative",
         [](const ParticleSettings& s) { return s.startSize.max == 0.0f; }},
        {[](ParticleSettings& s) { s.maxParticles = -5; }, "maxParticles must not be negative",
         [](const ParticleSettings& s) { return s.maxParticles == 0; }},
        {[](ParticleSettings& s) { s.shape.angle = 120.0f; }, "shape.angle must be within 0..90 degrees (was 120); using 90.",
         [](const ParticleSettings& s) { return s.shape.angle == 90.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        // Has to exist before the system is made, since the settings are checked as the component
        // is added.
        LogCapture log;
        Scene scene;
        ParticleSettings settings;
        c.spoil(settings);
        ParticleSystem& system = scene.CreateObject("Splash").AddComponent<ParticleSystem>(settings);
        // Exactly one warning: the untouched defaults must pass, and correcting one field must not
        // set off a complaint about another.
        ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Particle system \"Splash\": ") + c.warning));
        EXPECT_TRUE(c.corrected(system.Settings()));

        log.Clear();
        // The local settings still hold the bad value, as the system corrected its own copy. The
        // log was cleared, so the count covers this call alone.
        system.SetSettings(settings);
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << "new settings are checked too";
        EXPECT_TRUE(c.corrected(system.Settings()));
    }
}

TEST_F(ParticleSystemTest, TheSimulationListsTheEnabledSystemsForTheRenderer) {
    ParticleSystem& first = Make(Emitter(0.0f));
    ParticleSystem& second = Make(Emitter(0.0f));
    ParticleSystem& third = Make(Emitter(0.0f));
    // Held by reference, so the checks below see the list change without fetching it again.
    const auto& listed = scene.System<ParticleSimulation>().Systems();
    EXPECT_EQ(listed, (std::vector<Ref<ParticleSystem>>{first, second, third}));

    second.GetGameObject().SetActive(false);
    scene.Destroy(third.GetGameObject());
    // Disabling takes a system off the list at once, while a destroyed one keeps its place until
    // the frame ends. The third system has therefore moved up to index 1, and a reader of the list
    // must test a handle before using it.
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_FALSE(listed[1].Alive()) << "destroyed this frame: listed with a dead handle until the frame ends";
    Frames(scene, 1);
    EXPECT_EQ(listed, (std::vector<Ref<ParticleSystem>>{first}));
    // Enabling lists the system again at once, with no tick needed.
    second.GetGameObject().SetActive(true);
    EXPECT_EQ(listed, (std::vector<Ref<ParticleSystem>>{first, second}));
}

} // namespace
