#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Engine::Serialization {

/// What a method parameter takes from an authored call.
enum class ArgKind { Bool, Int, Float, String, Object, Asset };

/// A reference passed to a method: a scene object, a component or a data asset. `null` marks a
/// reference authored as null, which is not the same as one whose object has since been destroyed.
struct ObjectArgument {
    Ref<Object> ref;
    bool null = true;
};

/// One argument of an authored call, or of the invocation of an event with arguments.
using CallArgument = std::variant<bool, std::int32_t, float, std::string, ObjectArgument>;

} // namespace Engine::Serialization
