/*
 * Turns authored JSON call lists into bound EventCalls and runs them. DecodeCalls passes each
 * element to DecodeCall, which checks the keys, resolves target and method, then decodes constant
 * arguments or matches the event's own kinds for a dynamic call. Errors go to the DecodeContext,
 * and comparing its error count before and after a step tells whether the step succeeded.
 * InvokeCalls relies on these checks and at run time only handles objects that have since been
 * destroyed.
 */
#include "engine/serialization/AuthoredEvent.h"

#include "engine/core/Log.h"
#include "engine/serialization/TypeRegistry.h"

#include <algorithm>

namespace Engine::Serialization::Detail {
namespace {

const char* KindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Object: return "object";
    case ArgKind::Asset: return "asset";
    }
    return "?";
}

// Int and Float give "(int, float)"; no kinds give "()". A template because it is used with both a
// vector and a span.
template <class Range>
std::string KindList(const Range& kinds) {
    std::string list;
    for (const auto& kind : kinds) list += (list.empty() ? "" : ", ") + std::string(KindName(kind));
    return "(" + list + ")";
}

template <class T>
std::optional<CallArgument> DecodeValue(const Json& json, DecodeContext& context) {
    // The codec's outcome is read from the context: a higher count afterwards means the value did
    // not fit.
    const std::size_t before = context.ErrorCount();
    T value{};
    Codec<T>::Decode(json, value, context);
    if (context.ErrorCount() != before) return std::nullopt;
    return CallArgument(value);
}

std::optional<CallArgument> DecodeArgument(const Json& json, const ParamInfo& param, DecodeContext& context) {
    const std::size_t before = context.ErrorCount();
    Object* object = nullptr;
    switch (param.kind) {
    case ArgKind::Bool: return DecodeValue<bool>(json, context);
    case ArgKind::Int: return DecodeValue<std::int32_t>(json, context);
    case ArgKind::Float: return DecodeValue<float>(json, context);
    case ArgKind::String: return DecodeValue<std::string>(json, context);
    case ArgKind::Object: object = context.ResolveObject(json, {param.wantsComponent, param.type, param.nullable}); break;
    case ArgKind::Asset: object = context.ResolveAsset(json, param.type, param.nullable); break;
    }
    if (context.ErrorCount() != before) return std::nullopt;
    // Keeps whether null was authored, since an empty Ref alone cannot tell that from an object
    // destroyed later.
    return CallArgument(ObjectArgument{Ref<Object>(object), json.is_null()});
}

// Goes through all keys before answering, so one load reports every unknown and every missing key.
bool CheckKeys(const Json& call, DecodeContext& context) {
    bool ok = true;
    for (const auto& [key, value] : call.items()) {
        if (key == "target" || key == "component" || key == "method" || key == "args" || key == "dynamic") continue;
        const auto scope = context.Enter(key);
        context.Error("a call has only \"target\", \"component\", \"method\", \"args\" and \"dynamic\"");
        ok = false;
    }
    for (const char* required : {"target", "component", "method"}) {
        if (call.contains(required)) continue;
        context.Error(std::string("missing \"") + required + "\"");
        ok = false;
    }
    return ok;
}

std::optional<EventCall> DecodeCall(const Json& call, DecodeContext& context, std::span<const ArgKind> dynamicKinds) {
    if (!call.is_object()) {
        context.Error("expected a call {\"target\", \"component\", \"method\", \"args\"}, got " + DescribeValue(call));
        return std::nullopt;
    }
    const std::size_t before = context.ErrorCount();
    // Must pass before the lookups below: indexing a const Json with a missing key is undefined.
    if (!CheckKeys(call, context)) return std::nullopt;
    const CallTarget target = context.ResolveCallTarget(call["target"], call["component"]);
    if (!target.found) return std::nullopt;

    EventCall decoded;
    decoded.target = Ref<Object>(target.object);
    decoded.type = target.type;
    {
        const auto scope = context.Enter("method");
        const Json& method = call["method"];
        if (!method.is_string()) {
            context.Error("expected a method name, got " + DescribeValue(method));
            return std::nullopt;
        }
        decoded.method = target.type->FindMethod(method.get<std::string>());
        if (!decoded.method) {
            context.Error(call["component"].get<std::string>() + " has no callable method \"" +
                          method.get<std::string>() + "\"");
            return std::nullopt;
        }
    }
    const auto& params = decoded.method->params;
    decoded.label = call["component"].get<std::string>() + "." + decoded.method->name + " on \"" +
                    call["target"].get<std::string>() + "\"";

    std::vector<ArgKind> kinds;
    for (const ParamInfo& param : params) kinds.push_back(param.kind);

    if (call.contains("dynamic")) {
        const auto scope = context.Enter("dynamic");
        Codec<bool>::Decode(call["dynamic"], decoded.dynamic, context);
    }
    if (decoded.dynamic) {
        if (call.contains("args")) {
            const auto scope = context.Enter("args");
            // The four-iterator form of std::equal also compares lengths. Kinds must match
            // exactly, with no conversion: a method taking (float) is refused for an event passing
            // (int).
            context.Error("a dynamic call takes the event's arguments; remove \"args\"");
        } else if (!std::equal(kinds.begin(), kinds.end(), dynamicKinds.begin(), dynamicKinds.end())) {
            const auto scope = context.Enter("method");
            context.Error(decoded.method->name + " takes " + KindList(kinds) + " but the event passes " +
                          KindList(dynamicKinds));
        }
    } else {
        const auto scope = context.Enter("args");
        // A missing "args" counts as an empty list, so a method without parameters needs none,
        // while one with a float parameter reports "takes (float), got 0 arguments".
        const Json args = call.contains("args") ? call["args"] : Json::array();
        if (!args.is_array()) {
            context.Error("expected a list of arguments, got " + DescribeValue(args));
        } else if (args.size() != params.size()) {
            context.Error(decoded.method->name + " takes " + KindList(kinds) + ", got " + std::to_string(args.size()) +
                          " argument" + (args.size() == 1 ? "" : "s"));
        } else {
            // A bad argument is reported under its index and the loop goes on to the next. That
            // leaves `args` short, but the count check below then drops the whole call, so a kept
            // constant call has one argument per parameter.
            for (std::size_t i = 0; i < params.size(); ++i) {
                const auto argScope = context.Enter(i);
                if (auto argument = DecodeArgument(args[i], params[i], context))
                    decoded.args.push_back(std::move(*argument));
            }
        }
    }
    if (context.ErrorCount() != before) return std::nullopt;
    return decoded;
}

// The flag lives in the call, so an event invoked every frame logs one warning for it, whichever
// reason comes first.
void Skip(EventCall& call, const char* reason) {
    if (call.warned) return;
    call.warned = true;
    Log::Warning("Skipped the authored call " + call.label + ": " + reason + ".");
}

} // namespace

// Null means no calls and is not an error. A call that does not fit is left out while the others
// are kept in order.
std::vector<EventCall> DecodeCalls(const Json& json, DecodeContext& context, std::span<const ArgKind> dynamicKinds) {
    std::vector<EventCall> calls;
    if (json.is_null()) return calls;
    if (!json.is_array()) {
        context.Error("expected a list of calls, got " + DescribeValue(json));
        return calls;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto scope = context.Enter(i);
        if (auto call = DecodeCall(json[i], context, dynamicKinds)) calls.push_back(std::move(*call));
    }
    return calls;
}

void InvokeCalls(std::vector<EventCall>& calls, std::span<const CallArgument> dynamicArgs) {
    // By index: a call may run code that invokes this same event again.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EventCall& call = calls[i];
        Object* target = call.target.Get();
        if (!target) {
            Skip(call, "its target has been destroyed");
            // Only this call is passed over; the ones after it still run.
            continue;
        }
        // Dynamic arguments need no check here, because DecodeCall has matched the method's
        // parameter kinds with the event's.
        const std::span<const CallArgument> args = call.dynamic ? dynamicArgs : std::span<const CallArgument>(call.args);
        if (!call.method->invoke(call.type->self(*target), args)) Skip(call, "an object it passes has been destroyed");
    }
}

} // namespace Engine::Serialization::Detail
