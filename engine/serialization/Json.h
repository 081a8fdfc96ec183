#pragma once
// JSON inside the serialisation layer. Documents keep their key order, so errors and saved files
// follow the order the designer wrote (or the order the fields are declared in).
#include "engine/serialization/LoadError.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Serialization {

using Json = nlohmann::ordered_json;

/// Parses a whole document. A syntax error, a key given twice in one object (which would silently
/// drop a value), or nesting deeper than IO::kMaxJsonNesting (checked before parsing) is added to
/// `errors` under `file`, and the answer is then empty.
std::optional<Json> ParseJsonText(std::string_view text, const std::string& file, LoadErrors& errors);

/// A short rendering of a value for "got ..." in messages: text quoted, numbers as written,
/// "an object" or "a list" for containers.
std::string DescribeValue(const Json& value);

/// The value a float field is saved as: the shortest decimal that reads back as the same float
/// (0.1f is written 0.1, not 0.10000000149011612).
Json FloatToJson(float value);

/// A number as a designer would write it: 0, 2.5, -1e+20.
std::string NumberText(double value);

/// "/a/b/0" style pointer segment for `key`, with '~' and '/' escaped.
std::string PointerSegment(std::string_view key);

} // namespace Engine::Serialization
