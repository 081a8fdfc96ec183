/*
 * Builds a table from event name to a callable that parses text arguments and calls the matching
 * BusSystem raiser. The parameter types are taken from each raiser's signature at compile time, so
 * no event needs parsing code of its own. RaiseEvent looks the name up and passes on the
 * callable's answer: an error text, or an empty one once the event is raised.
 */
#include "app/EventWords.h"

#include "app/WordArguments.h"

#include "game/Features/Main/BusSystem.h"

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>

namespace App {
namespace {

using Game::Main::BusSystem;

// The parameter types text can be turned into. A type added here also needs its own branch in
// KindName, whose last branch describes whatever is left as a vector.
template <class T>
constexpr bool kTextual = std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                          std::is_same_v<T, glm::vec3>;

template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int>) return "a whole number";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else return "a vector x,y,z";
}

using Raise = std::function<std::string(const std::string& name, const std::vector<std::string>&)>;

// One parameter outside kTextual is enough to get the refusing callable. Without parameters the
// fold is true, so such an event can be raised.
template <class... Params>
Raise MakeRaise([[maybe_unused]] void (*raiser)(Params...)) {
    if constexpr (!(kTextual<std::decay_t<Params>> && ...)) {
        return [](const std::string& name, const std::vector<std::string>&) -> std::string {
            return "event " + name + " carries game objects and cannot be raised from a script";
        };
    } else {
        return [raiser](const std::string& name, const std::vector<std::string>& args) -> std::string {
            // Checked first because parseOne indexes args without a bound of its own.
            if (args.size() != sizeof...(Params))
                return "event " + name + " takes " + std::to_string(sizeof...(Params)) + " argument(s), got " +
                       std::to_string(args.size());
            std::string error;
            std::size_t index = 0;
            // Unused for an event without parameters: the expansion below is empty.
            [[maybe_unused]] auto parseOne = [&]<class T>(std::type_identity<T>) -> T {
                // index moves on before any message is built, so the first argument is number 1 in
                // it.
                const std::string& text = args[index++];
                auto value = ParseArgument<T>(text);
                if (!value && error.empty())
                    error = "argument " + std::to_string(index) + " of event " + name + ", \"" + text + "\", is not " +
                            KindName<T>();
                // The default fills the tuple after a failed parse; the error return below keeps
                // it from reaching the raiser.
                return value.value_or(T{});
            };
            // Braced initialisation evaluates the arguments left to right.
            std::tuple<std::decay_t<Params>...> values{parseOne(std::type_identity<std::decay_t<Params>>{})...};
            if (!error.empty()) return error;
            std::apply(raiser, values);
            return {};
        };
    }
}

// Made on the first call and kept. An entry WaveLoad in the event list becomes the key "WaveLoad"
// with &BusSystem::CallWaveLoad.
const std::map<std::string, Raise, std::less<>>& Raisers() {
    static const std::map<std::string, Raise, std::less<>> raisers = {
#define APP_EVENT_RAISER(name, parameters, arguments) {#name, MakeRaise(&BusSystem::Call##name)},
        GAME_MAIN_BUS_EVENTS(APP_EVENT_RAISER)
#undef APP_EVENT_RAISER
    };
    return raisers;
}

} // namespace

std::string RaiseEvent(const std::string& name, const std::vector<std::string>& args) {
    const auto& raisers = Raisers();
    const auto found = raisers.find(name);
    if (found == raisers.end()) return "unknown event \"" + name + "\"";
    return found->second(name, args);
}

} // namespace App
