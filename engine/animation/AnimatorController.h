#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
/// The type's name as messages show it ("Float").
const char* ToString(AnimatorParameterType type);

/// The id of a parameter name (FNV-1a, 32 bits): the same on every run and build.
int AnimatorNameHash(std::string_view name);

/// A named value the game sets and transitions test. A trigger is a bool that the transition
/// taken on it resets.
struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// If and IfNot test bools and triggers (triggers: If only); Greater and Less test floats and
/// ints; Equals and NotEqual test ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

/// A named call made when a state's playback passes a normalised time (0 start, 1 end).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string function{};
};

/// One state: a clip of `duration` seconds that plays once (then holds) or loops, at `speed`
/// times the float parameter `speedParameter` when one is named.
struct AnimatorState {
    std::string name{};
    float duration = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter{};
    std::vector<AnimationEvent> events{};
};

/// A move from one state (empty `from`: from any state) to another, taken when every condition
/// holds and, with an exit time, once playback has reached that normalised time.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

/// A state machine as authored: parameters, states, transitions and the state it starts in
/// (empty: the first state). Shared by every animator that plays it.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
    std::string entryState{};

    /// Index of the state or parameter of that name, or -1.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    /// Every fault that would stop the machine from running as authored, one message each, naming
    /// the controller and the field; empty when it is sound.
    std::vector<std::string> Validate() const;
};

} // namespace Engine
