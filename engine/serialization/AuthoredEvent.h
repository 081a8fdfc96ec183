#pragma once
#include "engine/serialization/Codec.h"
#include "engine/serialization/ParamTraits.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Engine::Serialization {

/// One call of an authored event: a method of a component (or of a GameObject) of the same
/// document, with its constant arguments, or with the event's own arguments when `dynamic`.
struct EventCall {
    Ref<Object> target;
    const TypeInfo* type = nullptr;
    const MethodInfo* method = nullptr;
    std::vector<CallArgument> args;
    bool dynamic = false;
    std::string label;   // "TrapBehaviour.SetDamage on \"Trap\"", for the warning
    bool warned = false; // a skipped call warns once, not on every invocation
};

namespace Detail {
/// Reads a list of calls; a call that does not fit is reported and left out.
std::vector<EventCall> DecodeCalls(const Json& json, DecodeContext& context, std::span<const ArgKind> dynamicKinds);
/// Runs the calls in order. A call whose target or object argument has been destroyed is skipped
/// with a warning (once per call).
void InvokeCalls(std::vector<EventCall>& calls, std::span<const CallArgument> dynamicArgs);
} // namespace Detail

/// A list of calls authored in data, as a trap's level configuration or a threshold reaction:
///
///     "OnActivated": [{"target": "Trap/Blade", "component": "TrapMovement", "method": "SetIdleSpeed", "args": [0.5]}]
///
/// Arguments are constants of the method's parameter kinds (true, 3, 0.5, "text", an object path,
/// an asset GUID). An event with parameters (AuthoredEvent<float>) passes its own arguments to the
/// calls marked "dynamic": true.
template <class... Args>
class AuthoredEvent {
public:
    static_assert((ParamTraits<Args>::kSupported && ...), "an event argument must be a call parameter kind");

    /// Runs the calls in authored order (see Detail::InvokeCalls for the skipped ones).
    void Invoke(Args... args) {
        std::array<CallArgument, sizeof...(Args)> passed{ParamTraits<Args>::ToArgument(args)...};
        Detail::InvokeCalls(_calls, passed);
    }
    /// How many calls were authored (and fitted).
    std::size_t CallCount() const { return _calls.size(); }
    bool Empty() const { return _calls.empty(); }

    /// What the event passes to its dynamic calls.
    static std::array<ArgKind, sizeof...(Args)> ArgumentKinds() { return {ParamTraits<Args>::Info().kind...}; }

private:
    friend struct Codec<AuthoredEvent>;
    std::vector<EventCall> _calls;
    Json _authored = Json::array(); // the calls as written, for saving
};

template <class... Args>
struct Codec<AuthoredEvent<Args...>> {
    static std::string Kind() { return "list of calls"; }
    static void Decode(const Json& json, AuthoredEvent<Args...>& value, DecodeContext& context) {
        const auto kinds = AuthoredEvent<Args...>::ArgumentKinds();
        value._calls = Detail::DecodeCalls(json, context, kinds);
        value._authored = json.is_null() ? Json::array() : json;
    }
    static Json Encode(const AuthoredEvent<Args...>& value) { return value._authored; }
};

} // namespace Engine::Serialization
