// The developer keys: which event each raises, several in one frame, and the Space clear over
// enemies some of which are already gone.
#include "engine/core/Scene.h"
#include "engine/input/Keyboard.h"
#include "game/Features/DevelopmentSystem/SceneHack.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/Main/BusSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Key;
using Game::DevelopmentSystem::SceneHack;
using Game::Features::EnemySystem::Src::EnemyBehaviour;
using Game::Main::BusSystem;

// Writes six hub events down as text in the order they arrive. The hub's events are static, so the
// log hears any scene and has to be alive before the keys are pressed.
class KeyLog {
public:
    KeyLog() {
        BusSystem::LevelLoad.Subscribe(this, &KeyLog::OnLevelLoad);
        BusSystem::LevelStart.Subscribe(this, &KeyLog::OnLevelStart);
        BusSystem::WaveEnd.Subscribe(this, &KeyLog::OnWaveEnd);
        BusSystem::EnemyKilled.Subscribe(this, &KeyLog::OnEnemyKilled);
        BusSystem::ReturnMenu.Subscribe(this, &KeyLog::OnReturnMenu);
        BusSystem::ShowPowerupsBetweenWavesPopup.Subscribe(this, &KeyLog::OnShow);
    }
    // Unsubscribes the same object and method pairs the constructor added; a handler left behind
    // would be called on a dead log.
    ~KeyLog() {
        BusSystem::LevelLoad.Unsubscribe(this, &KeyLog::OnLevelLoad);
        BusSystem::LevelStart.Unsubscribe(this, &KeyLog::OnLevelStart);
        BusSystem::WaveEnd.Unsubscribe(this, &KeyLog::OnWaveEnd);
        BusSystem::EnemyKilled.Unsubscribe(this, &KeyLog::OnEnemyKilled);
        BusSystem::ReturnMenu.Unsubscribe(this, &KeyLog::OnReturnMenu);
        BusSystem::ShowPowerupsBetweenWavesPopup.Unsubscribe(this, &KeyLog::OnShow);
    }
    std::vector<std::string> events;

private:
    void OnLevelLoad(int age, int level) { events.push_back("LevelLoad " + std::to_string(age) + " " + std::to_string(level)); }
    void OnLevelStart() { events.push_back("LevelStart"); }
    void OnWaveEnd() { events.push_back("WaveEnd"); }
    // Compares exactly with zero to tell the K key's kill, raised at the origin, from that of a
    // real enemy, which the tests place elsewhere.
    void OnEnemyKilled(glm::vec3 at) { events.push_back(at == glm::vec3(0.0f) ? "EnemyKilled origin" : "EnemyKilled"); }
    void OnReturnMenu() { events.push_back("ReturnMenu"); }
    void OnShow() { events.push_back("ShowPowerups"); }
};

class SceneHackTest : public ::testing::Test {
protected:
    void SetUp() override { hack = &scene.CreateObject("SceneHack").AddComponent<SceneHack>(); }
    // Taps all the keys before the single tick, so they count as pressed in the same frame.
    void Press(std::initializer_list<Key> keysDown) {
        for (Key key : keysDown) scene.System<Engine::Keyboard>().Tap(key);
        scene.Tick(1.0f / 60.0f);
    }
    // Hands an enemy to the game through the hub event, the same call the enemy fixture uses, with
    // empty movement and rotation data. The position should not be the origin, or its kill would
    // be logged as "EnemyKilled origin".
    EnemyBehaviour& Announce(glm::vec3 at) {
        auto& object = scene.CreateObject("Enemy");
        object.GetTransform().SetPosition(at);
        auto& enemy = object.AddComponent<EnemyBehaviour>();
        BusSystem::CallAddWaveElement(&enemy, {}, {}, 0.0f, {});
        return enemy;
    }

    Engine::Scene scene;
    // Owned by the scene; valid as long as the scene is.
    SceneHack* hack = nullptr;
    // Declared after the scene, so it is destroyed first and has unsubscribed by the time the
    // scene tears its objects down.
    KeyLog log;
};

TEST_F(SceneHackTest, EachKeyRaisesItsEvent) {
    struct Case {
        Key key;
        std::vector<std::string> events;
    };
    // Space comes with no enemy announced here, so it gives WaveEnd alone; A stands for a key with
    // no action and must leave the log empty.
    for (const Case& c : {Case{Key::L, {"LevelLoad 0 0"}}, Case{Key::S, {"LevelStart"}}, Case{Key::K, {"EnemyKilled origin"}},
                          Case{Key::R, {"ReturnMenu"}}, Case{Key::P, {"ShowPowerups"}}, Case{Key::Space, {"WaveEnd"}},
                          Case{Key::A, {}}}) {
        log.events.clear();
        Press({c.key});
        EXPECT_EQ(log.events, c.events) << static_cast<int>(c.key);
    }
}

TEST_F(SceneHackTest, KeysPressedInOneFrameActInTheirFixedOrder) {
    // Pressed as P, S, L but expected as L, S, P: the order comes from SceneHack and not from the
    // order of the taps.
    Press({Key::P, Key::S, Key::L});
    EXPECT_EQ(log.events, (std::vector<std::string>{"LevelLoad 0 0", "LevelStart", "ShowPowerups"}));
}

TEST_F(SceneHackTest, SpaceClearsTheAnnouncedEnemiesSkippingOnesAlreadyGone) {
    Announce({1, 0, 5});
    // The middle of the three is the one removed, so the clear has to step over a gap and still
    // reach the enemy after it.
    EnemyBehaviour& gone = Announce({2, 0, 5});
    Announce({3, 0, 5});
    Engine::Destroy(gone.GetGameObject());
    scene.Tick(1.0f / 60.0f); // the enemy destroyed another way goes, and reports it
    // Drops the report of that third enemy, so the lines below come from the Space press alone.
    log.events.clear();
    Press({Key::Space});
    EXPECT_EQ(log.events, (std::vector<std::string>{"WaveEnd", "EnemyKilled", "EnemyKilled"}))
        << "the two left are destroyed at the end of the frame";
    // The list is emptied as well as its enemies destroyed, which is why a second Space raises
    // WaveEnd with no kills.
    EXPECT_TRUE(hack->ActiveEnemies().empty());
    log.events.clear();
    Press({Key::Space});
    EXPECT_EQ(log.events, (std::vector<std::string>{"WaveEnd"}));
}

} // namespace
