#pragma once
#include <string_view>

namespace Engine::Serialization {

/// One authored name of an enumeration value. An enumeration becomes a field kind when a function
/// `DescribeEnum(E)` next to it (found by argument-dependent lookup) answers a list of them:
///
///     inline auto DescribeEnum(RotationMode) {
///         using Engine::Serialization::EnumName;
///         return std::array{EnumName{"Fixed", RotationMode::Fixed}, EnumName{"Dynamic", RotationMode::Dynamic}};
///     }
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// Spelt out: not every compiler deduces an aggregate's arguments from its initialiser yet.
template <class E>
EnumName(const char*, E) -> EnumName<E>;

} // namespace Engine::Serialization
