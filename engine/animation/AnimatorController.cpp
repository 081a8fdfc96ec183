/*
 * Looks up the parts of an authored state machine by name and checks that they fit together.
 * Validate walks the parameters, the states, the entry state and then the transitions, and gathers
 * a message for each fault it finds instead of stopping at the first. References by name are
 * resolved through FindState and FindParameter, both linear scans that return the first match, and
 * each condition's mode is then tested against the type of the parameter found. Nothing here
 * changes the controller.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

namespace {

const char* ModeName(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::If: return "If";
    case AnimatorConditionMode::IfNot: return "IfNot";
    case AnimatorConditionMode::Greater: return "Greater";
    case AnimatorConditionMode::Less: return "Less";
    case AnimatorConditionMode::Equals: return "Equals";
    case AnimatorConditionMode::NotEqual: return "NotEqual";
    }
    return "?";
}

bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using Mode = AnimatorConditionMode;
    switch (type) {
    case AnimatorParameterType::Bool: return mode == Mode::If || mode == Mode::IfNot;
    case AnimatorParameterType::Trigger: return mode == Mode::If;
    case AnimatorParameterType::Float: return mode == Mode::Greater || mode == Mode::Less;
    // Written as an exclusion, so a mode added to the enum is accepted for ints until this line
    // names it.
    case AnimatorParameterType::Int: return mode != Mode::If && mode != Mode::IfNot;
    }
    return false;
}

// The first match wins when a name is repeated, which Validate relies on to spot duplicates. An
// empty name matches an unnamed item.
template <class Item>
int FindByName(const std::vector<Item>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace

int AnimatorNameHash(std::string_view name) {
    // The arithmetic is unsigned so that it wraps modulo 2^32. An empty name skips the loop and
    // gives 2166136261, which is -2128831035 as an int: ids can be negative, so a negative id does
    // not mean an unknown parameter.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and give
        // a different id there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int AnimatorController::FindState(std::string_view stateName) const { return FindByName(states, stateName); }
int AnimatorController::FindParameter(std::string_view parameterName) const {
    return FindByName(parameters, parameterName);
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> faults;
    const std::string prefix = "Animator controller \"" + name + "\": ";
    auto fault = [&](const std::string& where, const std::string& what) { faults.push_back(prefix + where + what); };

    std::unordered_map<int, std::string> hashes;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& parameter = parameters[i];
        const std::string where = "parameters[" + std::to_string(i) + "] \"" + parameter.name + "\": ";
        if (parameter.name.empty()) fault(where, "has no name");
        else if (FindParameter(parameter.name) != static_cast<int>(i)) fault(where, "is named twice");
        else if (auto [at, fresh] = hashes.emplace(AnimatorNameHash(parameter.name), parameter.name); !fresh)
            fault(where, "has the same id as \"" + at->second + "\"; rename one of them");
    }

    if (states.empty()) fault("", "has no states");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& state = states[i];
        const std::string where = "states[" + std::to_string(i) + "] \"" + state.name + "\": ";
        if (state.name.empty()) fault(where, "has no name");
        else if (FindState(state.name) != static_cast<int>(i)) fault(where, "is named twice");
        // Negated so that NaN, which fails every ordered comparison, is a fault too; infinity
        // needs the separate test.
        if (!(state.duration > 0.0f) || !std::isfinite(state.duration))
            fault(where, "duration must be above 0 seconds");
        if (!(state.speed >= 0.0f)) fault(where, "speed must not be negative");
        if (!state.speedParameter.empty()) {
            const int speed = FindParameter(state.speedParameter);
            // The index is tested first, because -1 cast to size_t would read far outside the
            // vector.
            if (speed < 0 || parameters[static_cast<std::size_t>(speed)].type != AnimatorParameterType::Float)
                fault(where, "speedParameter \"" + state.speedParameter + "\" is not a Float parameter");
        }
        for (std::size_t e = 0; e < state.events.size(); ++e) {
            const AnimationEvent& event = state.events[e];
            const std::string at = "events[" + std::to_string(e) + "] ";
            if (event.function.empty()) fault(where, at + "names no function");
            // Both ends are allowed: 0 and 1 pass, while 1.2 and NaN are faults.
            if (!(event.normalizedTime >= 0.0f && event.normalizedTime <= 1.0f))
                fault(where, at + "\"" + event.function + "\" normalizedTime must be within 0..1");
        }
    }
    if (!entryState.empty() && FindState(entryState) < 0) fault("", "entryState \"" + entryState + "\" is not a state");

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& transition = transitions[i];
        const std::string where = "transitions[" + std::to_string(i) + "] (" +
                                  (transition.from.empty() ? std::string("any state") : transition.from) + " -> " +
                                  transition.to + "): ";
        if (!transition.from.empty() && FindState(transition.from) < 0)
            fault(where, "from \"" + transition.from + "\" is not a state");
        if (FindState(transition.to) < 0) fault(where, "to \"" + transition.to + "\" is not a state");
        // There is no upper limit: 2.5 is accepted, and a looping state reaches it in its third
        // play.
        if (transition.hasExitTime && !(transition.exitTime >= 0.0f)) fault(where, "exitTime must not be negative");
        for (const AnimatorCondition& condition : transition.conditions) {
            const int found = FindParameter(condition.parameter);
            if (found < 0) {
                fault(where, "condition on unknown parameter \"" + condition.parameter + "\"");
                // Without a parameter there is no type to test the mode against.
                continue;
            }
            const AnimatorParameterType type = parameters[static_cast<std::size_t>(found)].type;
            if (!ModeFits(condition.mode, type))
                fault(where, std::string("condition ") + ModeName(condition.mode) + " cannot test the " + ToString(type) +
                                 " parameter \"" + condition.parameter + "\"");
        }
    }
    return faults;
}

} // namespace Engine
