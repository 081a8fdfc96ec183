/*
 * Lets a script listen to events, wait for them, hurt enemies and read timings. Each handler
 * checks its arguments first and answers either an error text, which makes the driver stop the
 * script, or an empty outcome. `trace` and `until` share the session's one EventWatch, so counts
 * carry over from word to word and `until` has to compare against the count it found. Only `until`
 * advances the game; the others act or report between frames.
 */
#include "app/BattleWords.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/ProcessClock.h"
#include "app/ScriptDriver.h"
#include "app/WordArguments.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyManager.h"

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;
using Game::Features::EnemySystem::Src::EnemyBehaviour;
using Game::Features::EnemySystem::Src::EnemyManager;

// Simulated seconds, not wall time: at 1/60 s a frame the default allows 36000 frames.
constexpr double kUntilLimitSeconds = 600.0;
constexpr float kMaxDamage = 1.0e9f;

Outcome Trace(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty()) return {"trace needs the names of events"};
    for (const std::string& name : args)
        if (std::string error = session.Events(out).Watch(name, true); !error.empty()) return {error};
    return {};
}

// `until LevelWin,LevelLose 300`: the first of the events ends the wait.
Outcome Until(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty() || args.size() > 2) return {"until takes event names (a,b,...) and at most a number of seconds"};
    const auto limit = args.size() == 2 ? ParseSeconds(args[1]) : std::optional<double>(kUntilLimitSeconds);
    if (!limit) return {NotADuration(args[1])};
    EventWatch& events = session.Events(out);
    // A name may have been counted since an earlier `trace` or `until`; had it been raised twice
    // by then, only a third raise ends this wait.
    std::vector<std::pair<std::string, long>> awaited; // name, count before the wait
    // `<=` lets a trailing comma through as an empty name, so Watch gets to judge it. For
    // `LevelWin,LevelLose` comma is 8 and then the size, 18, and start moves 0, 9, 19, which ends
    // the loop.
    for (std::size_t start = 0; start <= args[0].size();) {
        const std::size_t comma = std::min(args[0].find(',', start), args[0].size());
        const std::string name = args[0].substr(start, comma - start);
        if (std::string error = events.Watch(name, false); !error.empty()) return {error};
        awaited.emplace_back(name, events.Count(name));
        start = comma + 1;
    }
    const long frames = std::lround(*limit / GameSession::kHeadlessFrameTime);
    for (long frame = 0; frame < frames; ++frame) {
        session.AdvanceFrames(1);
        for (const auto& [name, before] : awaited)
            if (events.Count(name) > before) return {};
    }
    std::ostringstream message;
    message << args[0] << " was not raised within " << *limit << " s";
    return {message.str()};
}

// Peak resident memory of the process in kilobytes, from the kernel's own count (0 if unknown).
long PeakMemoryKilobytes() {
    std::ifstream status("/proc/self/status");
    // strtol skips the blanks after the six-character label and stops at the unit. Without the
    // file or the line the loop runs out and 0 is returned.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

Outcome Timing(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (!args.empty()) return {"timing takes no arguments"};
    const auto now = std::chrono::steady_clock::now();
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    const double wall = seconds(now - ProcessStart());
    const double simulated = session.GetScene().GetTime().SinceStart();
    nlohmann::ordered_json timing;
    timing["simulatedSeconds"] = simulated;
    timing["wallSeconds"] = wall;
    timing["simulatedPerWallSecond"] = wall > 0 ? simulated / wall : 0.0;
    // Null until a frame has run, which tells a script that asks too early from a very fast first
    // frame.
    timing["firstFrameSeconds"] =
        session.FirstFrameEnded() ? nlohmann::ordered_json(seconds(*session.FirstFrameEnded() - ProcessStart())) : nullptr;
    timing["peakMemoryKB"] = PeakMemoryKilobytes();
    out << timing.dump() << '\n';
    return {};
}

Outcome Damage(GameSession& session, const std::vector<std::string>& args, std::ostream&) {
    const auto amount = args.size() == 2 ? ParseBounded(args[1], 0.0f, kMaxDamage) : std::nullopt;
    // With a wrong argument count amount is empty, and || stops before args[0] is read.
    if (!amount || args[0] != "all") return {"damage takes \"all\" and an amount from 0 to 1e9"};
    const auto* enemies = session.GetScene().FindObjectOfType<EnemyManager>(true);
    if (!enemies) return {"there is no enemy registry in the scene"};
    // The registry shifts as enemies die: take the handles first.
    std::vector<Engine::Ref<EnemyBehaviour>> live;
    for (const auto& enemy : enemies->Enemies())
        if (enemy) live.push_back(enemy);
    // Each handle is tested again at its turn, in case the damage dealt so far has removed that
    // enemy.
    for (const auto& enemy : live)
        if (enemy) enemy->Damage(*amount);
    return {};
}

} // namespace

void AddBattleWords(ScriptDriver& driver) {
    driver.AddWord("trace", "trace EVENT...", Trace);
    driver.AddWord("until", "until EVENT[,EVENT...] [MAX_SECONDS]", Until);
    driver.AddWord("damage", "damage all N", Damage);
    driver.AddWord("timing", "timing", Timing);
}

} // namespace App
