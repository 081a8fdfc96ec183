#pragma once
#include <string>
#include <typeinfo>

namespace Engine::Serialization {

/// The C++ name of a type without its scopes ("ITrapBehavior"), for messages about types that have
/// no registered name.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

/// "a Level", "an Ammo": a type name with its indefinite article, for messages.
std::string WithArticle(const std::string& name);

} // namespace Engine::Serialization
