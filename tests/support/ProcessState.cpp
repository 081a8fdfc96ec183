/*
 * Takes a snapshot of process-wide state before each test and compares it with a second one after
 * the test, turning every difference into a failure of that test. The listener first resets the
 * assets, haptics and sound switch itself, so those never count against a test. It also owns one
 * temporary data folder for the run, which has to be empty again when each test ends.
 */
#include "tests/support/ProcessState.h"

#include "engine/core/Layers.h"
#include "engine/io/DataFolder.h"
#include "game/Features/DevelopmentSystem/DebugOptions.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/EnemySystem/EnemyMovementManager.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/RotationFeature/RotateSystem.h"
#include "game/GameAssets.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace TestSupport {
namespace {

using Game::Features::EnemySystem::Src::EnemyManager;
using Game::Features::EnemySystem::Src::EnemyMovementManager;

// An empty list reads "none", so a message can say "were none, now LevelStart".
std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined.empty() ? "none" : joined;
}

} // namespace

ProcessState ProcessState::Now() {
    ProcessState state;
    // The names arrive as string views and are copied, so a snapshot owns its text.
    for (std::string_view name : Game::Main::BusSystem::EventsWithHandlers()) state.subscribedEvents.emplace_back(name);
    // These two events belong to the enemy classes and are asked separately from the hub's list.
    if (!EnemyManager::RemoveEnemyMovement.Empty()) state.subscribedEvents.emplace_back("RemoveEnemyMovement");
    if (!EnemyMovementManager::SetMovementEnabledEvent.Empty()) state.subscribedEvents.emplace_back("SetMovementEnabledEvent");
    state.spinners = RotateSystem::RegisteredCount();
    state.dataFolder = Engine::IO::DataFolder::Path();
    // With an error code, current_path gives an empty path instead of throwing, which then shows
    // up as a difference.
    std::error_code ignored;
    state.workingFolder = std::filesystem::current_path(ignored);
    for (int layer = 0; layer < Engine::Layers::kCount; ++layer)
        state.layerNames.push_back(Engine::Layers::LayerToName(layer));
    // The options are flattened into one text, such as "amount 5, level 2, time scale 1", so a
    // single comparison covers all three and the message shows them.
    const DebugOptions& options = DebugOptions::Instance();
    std::ostringstream debug;
    debug << "amount " << options.Amount() << ", level " << options.LevelIndex() << ", time scale " << options.TimeScale();
    state.debugOptions = debug.str();
    return state;
}

// This object is the state before the test. Lists are compared in order, and an empty result means
// nothing changed.
std::vector<std::string> ProcessState::Differences(const ProcessState& after) const {
    std::vector<std::string> lines;
    if (after.subscribedEvents != subscribedEvents)
        lines.push_back("subscriptions: events with handlers were " + Joined(subscribedEvents) + ", now " +
                        Joined(after.subscribedEvents));
    if (after.spinners != spinners)
        lines.push_back("spinning components: " + std::to_string(spinners) + " were registered, now " +
                        std::to_string(after.spinners));
    if (after.dataFolder != dataFolder)
        lines.push_back("the data folder: was " + dataFolder.string() + ", now " + after.dataFolder.string());
    if (after.workingFolder != workingFolder)
        lines.push_back("the working folder: was " + workingFolder.string() + ", now " + after.workingFolder.string());
    // Indexing after by the same number relies on both snapshots coming from Now, which stores
    // kCount names in each.
    for (std::size_t layer = 0; layer < layerNames.size(); ++layer)
        if (after.layerNames[layer] != layerNames[layer])
            lines.push_back("layer " + std::to_string(layer) + ": was \"" + layerNames[layer] + "\", now \"" +
                            after.layerNames[layer] + "\"");
    if (after.debugOptions != debugOptions)
        lines.push_back("the developer console's options: were " + debugOptions + ", now " + after.debugOptions);
    return lines;
}

ProcessStateCheck::ProcessStateCheck() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lane-defence-tests-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern must be a writable string and holds the real
    // path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create the tests' data folder");
    _dataFolder = pattern;
    Engine::IO::DataFolder::SetPath(_dataFolder);
}

ProcessStateCheck::~ProcessStateCheck() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

// GoogleTest calls this before it constructs the fixture, and OnTestEnd after destroying it, so
// what a fixture's destructor restores is already back when the states are compared.
void ProcessStateCheck::OnTestStart(const ::testing::TestInfo&) { _before = ProcessState::Now(); }

void ProcessStateCheck::OnTestEnd(const ::testing::TestInfo&) {
    Game::ForgetGameAssets();
    Game::Main::Vibration::Use(nullptr, nullptr);
    Game::Main::AudioManager::AudioState = false; // the sound switch, until an audio component reads it
    for (const std::string& line : _before.Differences(ProcessState::Now())) ADD_FAILURE() << "the test left behind " << line;
    std::error_code ignored;
    if (!std::filesystem::is_empty(_dataFolder, ignored))
        ADD_FAILURE() << "the test left files in the tests' data folder " << _dataFolder.string()
                      << ": it should work in a TemporaryDataFolder of its own";
    // Emptying the folder keeps one test's stray files from failing the tests after it.
    std::filesystem::remove_all(_dataFolder, ignored);
    std::filesystem::create_directories(_dataFolder, ignored);
}

} // namespace TestSupport
