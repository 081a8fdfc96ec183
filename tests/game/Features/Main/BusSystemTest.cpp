/*
 * Tests the static event hub by subscribing small listeners, raising events through the Call
 * functions and comparing what arrived with what was sent. A subscription is a pair of object and
 * member function, and the same pair removes it. The handler lists belong to the whole process, so
 * a test must remove all it added, and the fixture checks this on both sides of the test body.
 * Pointers to game types are bare addresses that the handlers store but do not follow.
 */
#include "game/Features/Main/BusSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Game::Main {
namespace {

using Game::Features::EnemySystem::Src::MovementData;
using Game::Features::EnemySystem::Src::RotationData;
using Game::Features::ParticleManager::ParticleType;

/// Stands in for a game type that only passes through the hub as a pointer: the tests compare
/// addresses and never reach the object.
template <class T>
T* FakeAddress(std::array<std::max_align_t, 4>& storage, std::size_t slot) {
    // Slots do not overlap, so different slots give different addresses, each aligned for ordinary
    // types. No T is ever constructed there, so the result may be compared but not dereferenced.
    return reinterpret_cast<T*>(&storage[slot]);
}

// The lists are static and outlive a test, so every test must leave them as it found them.
class BusSystemTest : public ::testing::Test {
protected:
    // The assertion skips the test body when handlers are already present, because they could be
    // called on listeners that no longer exist.
    void SetUp() override { ASSERT_TRUE(BusSystem::EventsWithHandlers().empty()); }
    void TearDown() override { EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()); }
};

TEST_F(BusSystemTest, EventsAreDeclaredInTheHubsOrder) {
    // The names are written out by hand, so an event that is moved or renamed in the hub fails
    // here. The size must grow with the list. The order also matters to callers of
    // EventsWithHandlers, which reports in it.
    constexpr std::array<std::string_view, 38> kExpected{
        "AppLoadComplete", "HomeOpen", "ShopOpen", "UpgradeOpen", "ReturnMenu", "LevelLoad",
        "SendCurrentLevelData", "SendTimelineData", "LevelStart", "LevelWin", "LevelLose", "SetEnemySpawnPoint",
        "WaveLoad", "WaveStart", "WaveEnd", "AddWaveElement", "EnemyDamaged", "EnemyKilled",
        "EnemyKilledWithGold", "DestroyAllActiveEnemies", "BaseDamaged", "BaseHealthChangedNormalized",
        "BaseHealthChanged", "HitBase", "BaseKilled", "SpawnProjectile", "SpawnParticle", "ReturnParticle",
        "OnlyAllowPreScriptedClicks", "AllowAnyClicks", "UpgradeCardInTutorial", "ShowPowerupsBetweenWavesPopup",
        "ClosePowerupsBetweenWavesPopup", "GemsChanged", "GoldChanged", "SilverChanged", "CollectedCoinsChanged",
        "ShowTimeline"};

    EXPECT_EQ(BusSystem::kEventNames, kExpected);
}

TEST_F(BusSystemTest, RaisersDeliverTheirArgumentsInOrder) {
    // Records are kept in lists rather than single values, so an event that arrives twice or not
    // at all shows up as a wrong length.
    struct Listener {
        std::vector<std::pair<int, int>> levelLoads;
        std::vector<std::pair<float, float>> healthChanges;
        std::vector<std::pair<std::vector<BusSystem::Timeline*>, int>> timelineData;
        std::vector<std::tuple<ParticleType, glm::vec3, glm::quat>> spawnedParticles;
        std::vector<std::pair<ParticleType, Engine::ParticleSystem*>> returnedParticles;

        void OnLevelLoad(int timelineIndex, int levelIndex) { levelLoads.emplace_back(timelineIndex, levelIndex); }
        void OnBaseHealthChanged(float current, float max) { healthChanges.emplace_back(current, max); }
        void OnSendTimelineData(std::span<BusSystem::Timeline* const> timelines, int timelineIndex) {
            // The span is just a view of the raiser's array, so the pointers are copied before the
            // handler returns.
            timelineData.emplace_back(std::vector(timelines.begin(), timelines.end()), timelineIndex);
        }
        void OnSpawnParticle(ParticleType type, glm::vec3 position, glm::quat rotation) {
            spawnedParticles.emplace_back(type, position, rotation);
        }
        void OnReturnParticle(ParticleType type, Engine::ParticleSystem* instance) {
            returnedParticles.emplace_back(type, instance);
        }
    } listener;
    // Three slots serve as two timelines and a particle system, so a mix-up between them would
    // change an address.
    std::array<std::max_align_t, 4> storage{};
    const std::array timelines{FakeAddress<BusSystem::Timeline>(storage, 0),
                               FakeAddress<BusSystem::Timeline>(storage, 1)};
    auto* particleSystem = FakeAddress<Engine::ParticleSystem>(storage, 2);
    // A unit quaternion: four times 0.25 adds up to 1.
    const glm::quat rotation{0.5f, 0.5f, 0.5f, 0.5f};
    BusSystem::LevelLoad.Subscribe(&listener, &Listener::OnLevelLoad);
    BusSystem::BaseHealthChanged.Subscribe(&listener, &Listener::OnBaseHealthChanged);
    BusSystem::SendTimelineData.Subscribe(&listener, &Listener::OnSendTimelineData);
    BusSystem::SpawnParticle.Subscribe(&listener, &Listener::OnSpawnParticle);
    BusSystem::ReturnParticle.Subscribe(&listener, &Listener::OnReturnParticle);

    // The two ints differ because the compiler would accept them swapped: 2 and 5 must not arrive
    // as 5 and 2. The same goes for the 30 and 120 below.
    BusSystem::CallLevelLoad(2, 5);
    BusSystem::CallBaseHealthChanged(30.0f, 120.0f);
    BusSystem::CallSendTimelineData(timelines, 1);
    BusSystem::CallSpawnParticle(ParticleType::TrapSmoke, {1.0f, 2.0f, 3.0f}, rotation);
    BusSystem::CallReturnParticle(ParticleType::Splash, particleSystem);

    EXPECT_EQ(listener.levelLoads, (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(listener.healthChanges, (std::vector<std::pair<float, float>>{{30.0f, 120.0f}}));
    // Stops here if nothing arrived, since reading element 0 of an empty list is undefined.
    ASSERT_EQ(listener.timelineData.size(), 1u);
    EXPECT_EQ(listener.timelineData[0].first, std::vector(timelines.begin(), timelines.end()));
    EXPECT_EQ(listener.timelineData[0].second, 1);
    ASSERT_EQ(listener.spawnedParticles.size(), 1u);
    // The tuple is compared part by part, so a failure tells which argument went wrong.
    EXPECT_EQ(std::get<0>(listener.spawnedParticles[0]), ParticleType::TrapSmoke);
    EXPECT_EQ(std::get<1>(listener.spawnedParticles[0]), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(std::get<2>(listener.spawnedParticles[0]), rotation);
    EXPECT_EQ(listener.returnedParticles,
              (std::vector<std::pair<ParticleType, Engine::ParticleSystem*>>{{ParticleType::Splash, particleSystem}}));

    // The listener lives on this test's stack, so its handlers must leave the static lists before
    // it goes out of scope.
    BusSystem::LevelLoad.Unsubscribe(&listener, &Listener::OnLevelLoad);
    BusSystem::BaseHealthChanged.Unsubscribe(&listener, &Listener::OnBaseHealthChanged);
    BusSystem::SendTimelineData.Unsubscribe(&listener, &Listener::OnSendTimelineData);
    BusSystem::SpawnParticle.Unsubscribe(&listener, &Listener::OnSpawnParticle);
    BusSystem::ReturnParticle.Unsubscribe(&listener, &Listener::OnReturnParticle);
}

TEST_F(BusSystemTest, RaisingEventsNobodyListensToDoesNothing) {
    // Opened before the calls, so a warning about a missing handler would be caught. The three
    // events below carry no argument, a vector and an int.
    Engine::LogCapture capture;

    BusSystem::CallWaveEnd();
    BusSystem::CallEnemyDamaged({1.0f, 0.0f, 4.0f});
    BusSystem::CallGemsChanged(10);

    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(BusSystemTest, WaveElementRecordsAreCopiedForEachHandler) {
    // Each handler spoils its own copy; the next one and the raiser must still see the originals.
    struct Spawner {
        std::vector<MovementData> movements;
        std::vector<RotationData> rotations;
        std::vector<BusSystem::EnemyBehaviour*> enemies;
        std::vector<float> targets;
        std::vector<Engine::Color32> colors;

        // The records come in by value, so the handler may change them. It stores them first and
        // spoils them afterwards, which keeps the lists equal to what arrived.
        void OnAddWaveElement(BusSystem::EnemyBehaviour* enemy, MovementData movement, RotationData rotation,
                              float targetX, Engine::Color32 color) {
            enemies.push_back(enemy);
            movements.push_back(movement);
            rotations.push_back(rotation);
            targets.push_back(targetX);
            colors.push_back(color);
            movement.ZSpeed = -1.0f;
            // Flipped rather than set to false, so the value changes whichever way it came in.
            movement.IsMovementEnabled = !movement.IsMovementEnabled;
            rotation.SmoothingValue = -1.0f;
        }
    } first, second;
    std::array<std::max_align_t, 4> storage{};
    auto* enemy = FakeAddress<BusSystem::EnemyBehaviour>(storage, 0);
    // The starting values differ from the spoiled ones, so damage is visible: ZSpeed goes from 3
    // to -1 and SmoothingValue from 8 to -1.
    const MovementData movement{.TargetX = 1.5f,
                                .Position = {1.5f, 0.0f, 40.0f},
                                .Velocity = {0.0f, 0.0f, -3.0f},
                                .XSpeed = 0.5f,
                                .ZSpeed = 3.0f,
                                .IsMovementEnabled = true};
    const RotationData rotation{.Yaw = 0.0f, .Rotation = {0.0f, 0.0f, 1.0f, 0.0f}, .SmoothingValue = 8.0f};
    const Engine::Color32 tint{200, 40, 40, 255};
    BusSystem::AddWaveElement.Subscribe(&first, &Spawner::OnAddWaveElement);
    BusSystem::AddWaveElement.Subscribe(&second, &Spawner::OnAddWaveElement);

    // Copies that are not const are raised, so a hub that passed them on by reference would let
    // the handlers alter them; the const originals are kept for the comparison.
    MovementData raisedMovement = movement;
    RotationData raisedRotation = rotation;
    BusSystem::CallAddWaveElement(enemy, raisedMovement, raisedRotation, 1.5f, tint);

    // Whichever handler runs first turns its own ZSpeed of 3 into -1; the other must still have
    // recorded 3.
    for (const Spawner* spawner : {&first, &second}) {
        EXPECT_EQ(spawner->enemies, std::vector{enemy});
        EXPECT_EQ(spawner->movements, std::vector{movement});
        EXPECT_EQ(spawner->rotations, std::vector{rotation});
        EXPECT_EQ(spawner->targets, std::vector{1.5f});
        EXPECT_EQ(spawner->colors, std::vector{tint});
    }
    // The raiser's own records must also have survived both handlers.
    EXPECT_EQ(raisedMovement, movement);
    EXPECT_EQ(raisedRotation, rotation);
    BusSystem::AddWaveElement.Unsubscribe(&first, &Spawner::OnAddWaveElement);
    BusSystem::AddWaveElement.Unsubscribe(&second, &Spawner::OnAddWaveElement);
}

TEST_F(BusSystemTest, EventsWithHandlersNamesEachListenedEventOnceInDeclarationOrder) {
    struct Listener {
        void OnGoldChanged(int) {}
        void OnLevelLoad(int, int) {}
    } listener;
    BusSystem::GoldChanged.Subscribe(&listener, &Listener::OnGoldChanged);
    // The same pair is added twice on purpose: the list keeps both entries, and the removals below
    // take them out one at a time.
    BusSystem::GoldChanged.Subscribe(&listener, &Listener::OnGoldChanged);
    BusSystem::LevelLoad.Subscribe(&listener, &Listener::OnLevelLoad);

    // Three subscriptions give two names. LevelLoad comes first although it was subscribed last,
    // because the hub declares it before GoldChanged.
    EXPECT_EQ(BusSystem::EventsWithHandlers(), (std::vector<std::string_view>{"LevelLoad", "GoldChanged"}));

    BusSystem::LevelLoad.Unsubscribe(&listener, &Listener::OnLevelLoad);
    // Takes out one of the two equal entries, so the event still counts as listened to.
    BusSystem::GoldChanged.Unsubscribe(&listener, &Listener::OnGoldChanged);
    EXPECT_EQ(BusSystem::EventsWithHandlers(), (std::vector<std::string_view>{"GoldChanged"}));
    // Takes out the second entry; without this, TearDown would still find GoldChanged listed.
    BusSystem::GoldChanged.Unsubscribe(&listener, &Listener::OnGoldChanged);
}

} // namespace
} // namespace Game::Main
