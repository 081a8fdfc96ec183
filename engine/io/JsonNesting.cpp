/*
 * Tracks bracket depth over raw text, so a document can be refused before a parser has built
 * anything from it.
 */
#include "engine/io/JsonNesting.h"

namespace Engine::IO {

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped unread, so an escaped quote does not end
            // the string and expose its brackets to the count.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > kMaxJsonNesting) return true;
            break;
        case ']':
        case '}': --depth; break;
        default: break;
        }
    }
    return false;
}

std::string TooDeepReason() {
    return "it nests arrays and objects more than " + std::to_string(kMaxJsonNesting) + " deep";
}

} // namespace Engine::IO
