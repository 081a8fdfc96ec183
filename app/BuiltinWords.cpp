/*
 * Holds the words a script driver starts with: they run frames, raise an event, tap a key, print
 * the state or end the script. Game time moves here only through AdvanceFrames, so `event`,
 * `state` and `quit` act between two frames, while `frames`, `seconds` and `key` move the game on
 * before the next line is read. A bad argument comes back as an error text, which stops the script
 * with status 2.
 */
#include "app/BuiltinWords.h"

#include "app/EventWords.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/StateReport.h"
#include "app/WordArguments.h"
#include "engine/input/Keyboard.h"

#include <cmath>

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;

Outcome Frames(GameSession& session, const std::vector<std::string>& args, std::ostream&) {
    if (args.size() != 1) return {"frames takes one count"};
    const auto frames = ParseBounded(args[0], 0L, kMaxScriptFrames);
    if (!frames) return {"\"" + args[0] + "\" is not a count of frames from 0 to " + std::to_string(kMaxScriptFrames)};
    session.AdvanceFrames(*frames);
    return {};
}

Outcome Seconds(GameSession& session, const std::vector<std::string>& args, std::ostream&) {
    if (args.size() != 1) return {"seconds takes one duration"};
    const auto seconds = ParseSeconds(args[0]);
    if (!seconds) return {NotADuration(args[0])};
    // Rounds to the nearest whole frame: 0.5 s runs 30 frames, 0.02 s (1.2 frames) runs 1 and
    // 0.005 s runs none.
    session.AdvanceFrames(std::lround(*seconds / GameSession::kHeadlessFrameTime));
    return {};
}

Outcome Event(GameSession&, const std::vector<std::string>& args, std::ostream&) {
    if (args.empty()) return {"event needs the name of an event"};
    // RaiseEvent's answer becomes the error, so its empty text on success lets the script go on.
    return {RaiseEvent(args[0], {args.begin() + 1, args.end()})};
}

// Taps the key and runs the frame in which it is down.
Outcome KeyPress(GameSession& session, const std::vector<std::string>& args, std::ostream&) {
    if (args.size() != 1) return {"key takes one key name"};
    const auto key = Engine::KeyFromName(args[0]);
    if (!key) return {"\"" + args[0] + "\" is not a key name (a letter, a digit, Space, Return, Escape, ...)"};
    session.GetScene().System<Engine::Keyboard>().Tap(*key);
    session.AdvanceFrames(1);
    return {};
}

Outcome State(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (!args.empty()) return {"state takes no arguments"};
    out << DescribeState(session.GetScene()).dump() << '\n';
    return {};
}

Outcome Quit(GameSession&, const std::vector<std::string>& args, std::ostream&) {
    if (!args.empty()) return {"quit takes no arguments"};
    // No error but quit set: the driver leaves its loop and ends with status 0.
    return {"", true};
}

} // namespace

// Called from the driver's constructor, so these come first; a word added later under the same
// name replaces the one here.
void AddBuiltinWords(ScriptDriver& driver) {
    driver.AddWord("frames", "frames N", Frames);
    driver.AddWord("seconds", "seconds S (advanced in frames of 1/60 s)", Seconds);
    driver.AddWord("event", "event NAME [ARGS...]", Event);
    driver.AddWord("key", "key K (a letter, a digit, Space, Return, Escape, ...)", KeyPress);
    driver.AddWord("state", "state", State);
    driver.AddWord("quit", "quit", Quit);
}

} // namespace App
