/*
 * Subscribes one handler to each of four static BusSystem events for as long as the object lives,
 * and each handler appends a line to one shared list, so a test can compare the whole sequence,
 * order included.
 */
#pragma once
#include "game/Features/Main/BusSystem.h"

#include <string>
#include <vector>

namespace TestSupport {

/// Records the level-flow events a screen raises, in order: "ReturnMenu", "LevelLoad AGE LEVEL",
/// "LevelStart", "DestroyAllActiveEnemies".
class LevelFlowRecorder {
public:
    using BusSystem = Game::Main::BusSystem;

    LevelFlowRecorder() {
        BusSystem::ReturnMenu.Subscribe(this, &LevelFlowRecorder::OnReturnMenu);
        BusSystem::LevelLoad.Subscribe(this, &LevelFlowRecorder::OnLevelLoad);
        BusSystem::LevelStart.Subscribe(this, &LevelFlowRecorder::OnLevelStart);
        BusSystem::DestroyAllActiveEnemies.Subscribe(this, &LevelFlowRecorder::OnDestroyAllActiveEnemies);
    }
    // Each Subscribe needs its matching Unsubscribe, because the events are static and would
    // otherwise keep calling a destroyed recorder.
    ~LevelFlowRecorder() {
        BusSystem::ReturnMenu.Unsubscribe(this, &LevelFlowRecorder::OnReturnMenu);
        BusSystem::LevelLoad.Unsubscribe(this, &LevelFlowRecorder::OnLevelLoad);
        BusSystem::LevelStart.Unsubscribe(this, &LevelFlowRecorder::OnLevelStart);
        BusSystem::DestroyAllActiveEnemies.Unsubscribe(this, &LevelFlowRecorder::OnDestroyAllActiveEnemies);
    }
    // The events hold this object's address, so a copy would not be subscribed itself yet would
    // unsubscribe in its destructor.
    LevelFlowRecorder(const LevelFlowRecorder&) = delete;
    LevelFlowRecorder& operator=(const LevelFlowRecorder&) = delete;

    std::vector<std::string> events;

private:
    void OnReturnMenu() { events.emplace_back("ReturnMenu"); }
    // Age 0 and level 2 are recorded as "LevelLoad 0 2".
    void OnLevelLoad(int age, int level) { events.push_back("LevelLoad " + std::to_string(age) + " " + std::to_string(level)); }
    void OnLevelStart() { events.emplace_back("LevelStart"); }
    void OnDestroyAllActiveEnemies() { events.emplace_back("DestroyAllActiveEnemies"); }
};

} // namespace TestSupport
