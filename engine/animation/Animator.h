#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorControllerAsset;

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// Runs an AnimatorController on its object: parameters the game sets, the current state and its
/// playback time, transitions, and animation events that call handlers bound by function name.
/// No poses: the renderer may read the current state's name.
///
/// It advances in its own Update hook by the frame's scaled time, so a parameter set earlier in
/// this frame's Update pass (or before it) counts this frame. Each frame: enter the entry state if
/// none is current (after the controller is set, and every time the component is enabled), move
/// the current state's time on, fire the events it passed, then take at most one transition:
/// from-any-state transitions first (never into the state already current), then the current
/// state's, each in authored order. A transition's triggers are reset when it is taken.
class Animator final : public Component {
public:
    /// A parameter's id from its name, for the id forms of the setters.
    static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    /// Plays `controller` from its entry state on the next frame, parameters at their defaults.
    /// A controller with faults is refused (each logged as an error) and the current one kept.
    bool SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    // Parameters. An unknown id or name, or one of another type, is logged as a warning and ignored.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value);
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    /// Sets a trigger until a transition that tests it is taken, or until ResetTrigger.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const; // bools and triggers

    /// The current state's name; empty before the entry state is entered.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    /// Playback of the current state in clip lengths (1: one full play; looping states go past 1).
    float NormalizedTime() const { return static_cast<float>(_normalizedTime); }

    /// Calls `handler` whenever an event naming `function` fires; several handlers run in the order
    /// bound. An event no handler takes is logged as an error, once per function name.
    void AddEventHandler(std::string function, std::function<void()> handler);
    /// Binds an event to a method of a scene object, called only while that object lives.
    template <class T>
    void AddEventReceiver(std::string function, T& receiver, void (T::*method)()) {
        AddEventHandler(std::move(function), [target = Ref<T>(receiver), method] {
            if (T* alive = target.Get()) (alive->*method)();
        });
    }

    /// Raised with the state's name each time a state is entered, the entry state included.
    Event<Animator&, const std::string&> StateEntered;

    /// Documents name the machine to play: {"controller": "<AnimatorControllerAsset GUID>"}.
    static void Describe(Serialization::TypeBuilder<Animator>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Parameter {
        int id = 0;
        std::string_view name; // into the controller, which outlives it
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct Condition {
        std::size_t parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1; // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        double exitTime = 1.0;
    };
    struct State {
        int speedParameter = -1;
        std::vector<std::size_t> eventOrder; // indices of the authored events, by time
    };

    /// The parameter of `id` if it has `type` (or, with `orTrigger`, is a trigger); else a warning
    /// naming `operation` and the parameter (by `name` when the caller gave one), and null.
    void SetFloat(int id, std::string_view name, float value);
    void SetInteger(int id, std::string_view name, int value);
    void SetBool(int id, std::string_view name, bool value);
    void SetTrigger(int id, std::string_view name, bool set);
    const Parameter* Find(int id, std::string_view name, AnimatorParameterType type, const char* operation,
                          bool orTrigger = false) const;
    Parameter* Find(int id, std::string_view name, AnimatorParameterType type, const char* operation);
    void Advance(float deltaTime);
    /// Fires the events of the current state passed between `from` and `to`; false when a handler
    /// reset or disabled the machine, which ends this frame's pass.
    bool FireEvents(const AnimatorState& state, double from, double to, bool fresh);
    void Invoke(const std::string& function, const std::string& stateName);
    void TakeTransition(double from, double to);
    bool Holds(const Condition& condition) const;
    void Enter(int state);

    std::shared_ptr<const AnimatorController> _controller;
    Ref<AnimatorControllerAsset> _authoredController;
    std::vector<Parameter> _parameters;
    std::vector<Transition> _transitions;
    std::vector<State> _states;
    int _entry = 0;
    int _current = -1;
    double _normalizedTime = 0.0;
    bool _fresh = false;         // just entered: events at the state's very start are still due
    std::uint64_t _restarts = 0; // bumped when the machine is reset, to stop a pass a callback reset

    struct Handler {
        std::string function;
        std::function<void()> call;
    };
    std::vector<Handler> _handlers;
    std::set<std::string, std::less<>> _reportedUnhandled;
};

} // namespace Engine
