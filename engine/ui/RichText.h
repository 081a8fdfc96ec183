#pragma once
#include "engine/math/Color32.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::UI {

enum class TextItemKind : std::uint8_t {
    Glyph,          // a character of the font
    Sprite,         // an inline picture from the text's sprite list
    LineBreak,      // '\n'
    ZeroWidthSpace, // U+200B: shows nothing, takes no room, lets a line break there
};

/// One thing a text shows, in reading order.
struct TextItem {
    TextItemKind kind = TextItemKind::Glyph;
    char32_t codepoint = 0; // of a glyph
    int sprite = -1;        // of a sprite: its index in the text's list
    bool colored = false;   // inside <color=...>: drawn in `color` instead of the text's colour
    Color32 color{255, 255, 255, 255};
    bool operator==(const TextItem&) const = default;
};

/// What a text's UTF-8 shows. With rich text on, a few tags are read:
///
///     <sprite index=2>  <sprite=2>              sprite 2 of the text's list, in the line
///     <color=#rrggbb> ... </color>              what lies between in that colour (#rrggbbaa too)
///
/// Anything else between angle brackets, a sprite beyond the list and a </color> with nothing to
/// close are shown as written, so that a mistyped tag is seen rather than lost. Bytes that are not
/// UTF-8 show as U+FFFD; carriage returns show nothing.
std::vector<TextItem> ReadTextItems(std::string_view text, bool richText, std::size_t spriteCount);

} // namespace Engine::UI
