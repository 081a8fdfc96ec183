#pragma once
#include "engine/serialization/TypeInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game::CorvaneSDK::Firebase {

/// Writes the remote value `text` into the declared `field` of `owner` (the described object),
/// through the field's own decoding. A text field takes the text unchanged. Any other field reads
/// the text as its JSON value ("3" for a whole number; white space around it and a leading '+'
/// before a digit are allowed); text that is no JSON reaches the field as a JSON text, which it
/// then refuses, and text nested deeper than Engine::IO::kMaxJsonNesting is refused unread. On failure the field keeps its value and the answer says why.
std::optional<std::string> AssignRemoteValue(const Engine::Serialization::FieldInfo& field, void* owner,
                                             std::string_view text);

} // namespace Game::CorvaneSDK::Firebase
