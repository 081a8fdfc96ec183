#pragma once
#include <string>
#include <string_view>

namespace Engine::IO {

/// How many arrays and objects a document the game reads may hold inside one another. The readers
/// that walk a parsed document recurse, so a file nested a few thousand deep would overflow the
/// stack; such a file is refused before it is parsed. The deepest shipped document nests 12.
inline constexpr int kMaxJsonNesting = 64;

/// Whether `text`, read as JSON, opens more than kMaxJsonNesting arrays and objects inside one
/// another. One pass, no recursion; brackets inside strings do not count.
bool NestsTooDeep(std::string_view text);

/// Why such a text is refused, as a clause: "it nests arrays and objects more than 64 deep".
std::string TooDeepReason();

} // namespace Engine::IO
