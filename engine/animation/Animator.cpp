/*
 * Plays an animator controller as a state machine. SetController checks the authored data and
 * turns its names into indices, which the per-frame code then uses. Update enters the entry state
 * when none is current, then Advance moves the time, fires the events passed and takes at most one
 * transition, in that order. Handlers and listeners run in the middle of this and may swap the
 * controller or disable the animator, so a restart counter tells the running pass when to stop.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {
namespace {

/// Whether playback from `from` to `to` (in clip lengths) lets a transition with exit time `exit`
/// go: once `exit` is reached; in a looping state with `exit` below 1, again in each later loop
/// from `exit` to the loop's end, or when this frame's step passed `exit` within a loop.
bool ExitTimeReached(double exit, bool looping, double from, double to) {
    // With an exit of 0.75 in a looping state, a step from 1.7 to 1.8 passes because 0.8 is beyond
    // it. A step from 1.7 to 2.1 has wrapped to 0.1 but still passes, since floor(1.35) is greater
    // than floor(0.95). A step from 2.1 to 2.2 does not.
    if (to < exit) return false;
    if (!looping || exit >= 1.0) return true;
    return to - std::floor(to) >= exit || std::floor(to - exit) > std::floor(from - exit);
}

} // namespace

bool Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) {
        // Checked before any member changes, so a rejected controller leaves the present one
        // playing. Every fault is logged, not just the first.
        const std::vector<std::string> faults = controller->Validate();
        for (const std::string& fault : faults) Log::Error("Animator on \"" + Name() + "\": " + fault);
        if (!faults.empty()) return false;
    }
    _controller = std::move(controller);
    _parameters.clear();
    _transitions.clear();
    _states.clear();
    _reportedUnhandled.clear();
    // Minus one means no state is current; the next Update enters the entry state.
    _current = -1;
    _normalizedTime = 0.0;
    _fresh = false;
    // Tells a pass still running further up the call stack that its state and indices no longer
    // apply.
    ++_restarts;
    if (!_controller) return true;

    const AnimatorController& authored = *_controller;
    for (const AnimatorParameter& p : authored.parameters)
        _parameters.push_back({AnimatorNameHash(p.name), p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // State and transition indices follow the authored order, so an index found with FindState
    // fits both the authored list and this one.
    for (const AnimatorState& s : authored.states) {
        State state;
        state.speedParameter = s.speedParameter.empty() ? -1 : authored.FindParameter(s.speedParameter);
        state.eventOrder.resize(s.events.size());
        for (std::size_t i = 0; i < s.events.size(); ++i) state.eventOrder[i] = i;
        // Sorts indices because the shared controller is const. Times 0.8, 0.2, 0.2 give the order
        // 1, 2, 0: the stable sort keeps events of equal time in authored order.
        std::stable_sort(state.eventOrder.begin(), state.eventOrder.end(), [&](std::size_t a, std::size_t b) {
            return s.events[a].normalizedTime < s.events[b].normalizedTime;
        });
        _states.push_back(std::move(state));
    }
    for (const AnimatorTransition& t : authored.transitions) {
        Transition transition;
        // An empty source name becomes -1, which TakeTransition reads as "from any state".
        transition.from = t.from.empty() ? -1 : authored.FindState(t.from);
        transition.to = authored.FindState(t.to);
        transition.hasExitTime = t.hasExitTime;
        transition.exitTime = t.exitTime;
        for (const AnimatorCondition& c : t.conditions)
            transition.conditions.push_back(
                {static_cast<std::size_t>(authored.FindParameter(c.parameter)), c.mode, c.threshold});
        _transitions.push_back(std::move(transition));
    }
    // With no entry state named, the first authored state is used.
    _entry = authored.entryState.empty() ? 0 : authored.FindState(authored.entryState);
    return true;
}

// Looks up by id alone; the name serves the warning. An unknown id or a wrong type yields null, on
// which setters do nothing and getters return zero or false. With orTrigger set, a trigger also
// passes, as both kinds keep their value in boolValue.
const Animator::Parameter* Animator::Find(int id, std::string_view name, AnimatorParameterType type,
                                          const char* operation, bool orTrigger) const {
    const auto found = std::find_if(_parameters.begin(), _parameters.end(), [&](const Parameter& p) { return p.id == id; });
    const bool fits = found != _parameters.end() &&
                      (found->type == type || (orTrigger && found->type == AnimatorParameterType::Trigger));
    if (fits) return &*found;
    std::string problem;
    if (found == _parameters.end())
        problem = "there is no parameter " + (name.empty() ? "with id " + std::to_string(id) : "\"" + std::string(name) + "\"");
    else
        problem = "\"" + std::string(found->name) + "\" is of type " + ToString(found->type) + ", not " + ToString(type);
    Log::Warning("Animator on \"" + Name() + "\": " + operation + ": " + problem + "; ignored.");
    return nullptr;
}

// The cast removes just the const that as_const added, since this overload runs on a non-const
// animator.
Animator::Parameter* Animator::Find(int id, std::string_view name, AnimatorParameterType type, const char* operation) {
    return const_cast<Parameter*>(std::as_const(*this).Find(id, name, type, operation));
}

// Setters by id pass an empty name, so a warning shows the number; setters by name hash it and
// pass it along for the message.
void Animator::SetFloat(int id, float value) { SetFloat(id, {}, value); }
void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), name, value); }
void Animator::SetFloat(int id, std::string_view name, float value) {
    if (Parameter* p = Find(id, name, AnimatorParameterType::Float, "SetFloat")) p->floatValue = value;
}
void Animator::SetInteger(int id, int value) { SetInteger(id, {}, value); }
void Animator::SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), name, value); }
void Animator::SetInteger(int id, std::string_view name, int value) {
    if (Parameter* p = Find(id, name, AnimatorParameterType::Int, "SetInteger")) p->intValue = value;
}
void Animator::SetBool(int id, bool value) { SetBool(id, {}, value); }
void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), name, value); }
void Animator::SetBool(int id, std::string_view name, bool value) {
    if (Parameter* p = Find(id, name, AnimatorParameterType::Bool, "SetBool")) p->boolValue = value;
}
void Animator::SetTrigger(int id) { SetTrigger(id, {}, true); }
void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name, true); }
void Animator::ResetTrigger(int id) { SetTrigger(id, {}, false); }
void Animator::ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name, false); }
// A set trigger stays set until a transition that tests it is taken, or until it is reset.
void Animator::SetTrigger(int id, std::string_view name, bool set) {
    if (Parameter* p = Find(id, name, AnimatorParameterType::Trigger, set ? "SetTrigger" : "ResetTrigger"))
        p->boolValue = set;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id, {}, AnimatorParameterType::Float, "GetFloat");
    return p ? p->floatValue : 0.0f;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id, {}, AnimatorParameterType::Int, "GetInteger");
    return p ? p->intValue : 0;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id, {}, AnimatorParameterType::Bool, "GetBool", true);
    return p && p->boolValue;
}

const std::string& Animator::CurrentStateName() const {
    // A static empty string, so the returned reference outlives the call when no state is current.
    static const std::string kNone;
    return _current < 0 ? kNone : _controller->states[static_cast<std::size_t>(_current)].name;
}

// Several handlers may share one function name; they run in the order they were added.
void Animator::AddEventHandler(std::string function, std::function<void()> handler) {
    _handlers.push_back({std::move(function), std::move(handler)});
}

void Animator::Awake() {
    // The controller from the document passes the same validation as one set from code.
    if (_authoredController) SetController(_authoredController->Controller());
}

void Animator::OnEnable() {
    _current = -1; // a re-enabled animator starts over from its entry state
    // Parameters keep their values over a re-enable, and Enter resets the time. The count stops a
    // pass whose handler switched the animator off and on again.
    ++_restarts;
}

void Animator::Update() {
    if (!_controller) return;
    if (_current < 0) {
        const std::uint64_t restarts = _restarts;
        Enter(_entry);
        // Listeners of StateEntered may have reset the current state to -1, which Advance would
        // use as an index.
        if (restarts != _restarts || !IsActiveAndEnabled()) return;
    }
    Advance(GetTime().DeltaTime());
}

void Animator::Advance(float deltaTime) {
    const std::shared_ptr<const AnimatorController> controller = _controller; // lasts the pass whatever handlers do
    const auto current = static_cast<std::size_t>(_current);
    const AnimatorState& state = controller->states[current];
    double speed = state.speed;
    if (const int parameter = _states[current].speedParameter; parameter >= 0)
        speed *= _parameters[static_cast<std::size_t>(parameter)].floatValue;
    const double from = _normalizedTime;
    // Time counts clip lengths and does not wrap: 2.25 is a quarter into the third loop. Half a
    // second at speed 2 in a state of duration 4 adds 0.25. A negative speed holds the time still
    // instead of running it backwards.
    const double to = from + static_cast<double>(deltaTime) * std::max(speed, 0.0) / state.duration;
    const bool fresh = _fresh;
    // Stored before events and transitions run, because Enter sets the time to zero and a later
    // write would undo that. Time left over at a transition is not carried into the new state.
    _normalizedTime = to;
    _fresh = false;
    if (FireEvents(state, from, to, fresh)) TakeTransition(from, to);
}

// Fires the events after `from` up to and including `to`, and returns false when a handler ended
// the pass, which also skips the transition. On a fresh state `from` itself counts, or an event at
// time 0 would be missed on entry.
bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool fresh) {
    if (state.events.empty()) return true;
    // Gathered first: handlers may bind more handlers, set parameters or swap the controller.
    std::vector<const AnimationEvent*> due;
    const std::vector<std::size_t>& order = _states[static_cast<std::size_t>(_current)].eventOrder;
    const double lastLoop = state.loop ? std::floor(to) : 0.0;
    // Looping events at 0.1 and 0.9, stepped from 0.8 to 1.2, fire as 0.9 then 1.1. A state that
    // does not loop looks at loop 0 alone, so its events do not repeat.
    for (double loop = state.loop ? std::floor(from) : 0.0; loop <= lastLoop; loop += 1.0)
        for (const std::size_t index : order) {
            const AnimationEvent& event = state.events[index];
            const double at = loop + event.normalizedTime;
            if ((at > from || (fresh && at >= from)) && at <= to) due.push_back(&event);
        }
    const std::uint64_t restarts = _restarts;
    // These pointers lead into the controller that Advance holds, so they survive a handler that
    // swaps it.
    for (const AnimationEvent* event : due) {
        Invoke(event->function, state.name);
        if (restarts != _restarts || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Invoke(const std::string& function, const std::string& stateName) {
    bool handled = false;
    const std::size_t count = _handlers.size(); // handlers bound from here on wait for the next event
    for (std::size_t i = 0; i < count; ++i) {
        if (_handlers[i].function != function) continue;
        handled = true;
        const std::function<void()> call = _handlers[i].call; // a copy: binding more may move the list
        call();
    }
    // Logged once for each function name until a controller is set again, even when several states
    // use that name.
    if (!handled && _reportedUnhandled.insert(function).second)
        Log::Error("Animator on \"" + Name() + "\": no handler for the animation event \"" + function +
                   "\" of state \"" + stateName + "\".");
}

bool Animator::Holds(const Condition& condition) const {
    const Parameter& p = _parameters[condition.parameter];
    // Greater and Less compare as floats, integers included; the equality modes below compare
    // intValue with the rounded threshold, so 2.6 matches 3.
    const float number = p.type == AnimatorParameterType::Int ? static_cast<float>(p.intValue) : p.floatValue;
    switch (condition.mode) {
    case AnimatorConditionMode::If: return p.boolValue;
    case AnimatorConditionMode::IfNot: return !p.boolValue;
    case AnimatorConditionMode::Greater: return number > condition.threshold;
    case AnimatorConditionMode::Less: return number < condition.threshold;
    case AnimatorConditionMode::Equals: return p.intValue == static_cast<int>(std::lround(condition.threshold));
    case AnimatorConditionMode::NotEqual: return p.intValue != static_cast<int>(std::lround(condition.threshold));
    }
    return false;
}

void Animator::TakeTransition(double from, double to) {
    const bool looping = _controller->states[static_cast<std::size_t>(_current)].loop;
    // Transitions from any state come before those of the current state, and within each group the
    // first authored one that qualifies wins.
    for (const bool anyState : {true, false}) {
        for (const Transition& transition : _transitions) {
            if (transition.from != (anyState ? -1 : _current)) continue;
            // Without this, a condition that stays true would restart the current state on each
            // frame.
            if (anyState && transition.to == _current) continue;
            if (transition.hasExitTime && !ExitTimeReached(transition.exitTime, looping, from, to)) continue;
            // An empty condition list counts as met, so such a transition waits for its exit time
            // alone, or goes at once if it has none.
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [&](const Condition& c) { return Holds(c); }))
                continue;
            // Triggers are used up by the transition taken, not by those merely tested. Clearing
            // them before Enter keeps a trigger that a listener sets again.
            for (const Condition& c : transition.conditions)
                if (Parameter& p = _parameters[c.parameter]; p.type == AnimatorParameterType::Trigger) p.boolValue = false;
            Enter(transition.to);
            // Leaves at once, as a listener may have rebuilt the transition list being walked.
            return;
        }
    }
}

void Animator::Enter(int state) {
    const std::shared_ptr<const AnimatorController> controller = _controller; // keeps the name alive for every handler
    _current = state;
    _normalizedTime = 0.0;
    _fresh = true;
    // Raised last, so listeners already see the new state as current.
    StateEntered.Raise(*this, controller->states[static_cast<std::size_t>(state)].name);
}

void Animator::Describe(Serialization::TypeBuilder<Animator>& type) {
    // Documents fill the authored reference; playback uses `_controller`, which Awake sets from
    // it.
    type.Field("controller", &Animator::_authoredController);
}

} // namespace Engine
