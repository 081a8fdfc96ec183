// What a text shows: its characters, the few tags it reads, and what it shows as written.
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;

// One letter a kind and code point: a glyph as itself, "#n" a sprite, "/" a line break, "~" a
// zero-width space; coloured glyphs in brackets with their red channel.
std::string Spell(const std::vector<TextItem>& items) {
    std::string out;
    for (const TextItem& item : items) {
        std::string one;
        switch (item.kind) {
        case TextItemKind::Glyph:
            one = item.codepoint < 0x80 ? std::string(1, static_cast<char>(item.codepoint)) : "U+" + std::to_string(item.codepoint);
            break;
        case TextItemKind::Sprite: one = "#" + std::to_string(item.sprite); break;
        case TextItemKind::LineBreak: one = "/"; break;
        case TextItemKind::ZeroWidthSpace: one = "~"; break;
        }
        out += item.colored ? "[" + one + ":" + std::to_string(item.color.r) + "]" : one;
    }
    return out;
}

struct Case {
    const char* text;
    bool richText;
    const char* shows;
};

class RichTextReads : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextReads, WhatTheTextShows) {
    const Case& c = GetParam();
    EXPECT_EQ(Spell(ReadTextItems(c.text, c.richText, 2)), c.shows) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextReads,
    ::testing::Values(
        // Both sprite forms name a sprite of the list; one past the list is shown as written.
        Case{"a<sprite index=1>b", true, "a#1b"}, Case{"<sprite=0><sprite  index=1>", true, "#0#1"},
        Case{"<sprite=2>", true, "<sprite=2>"}, Case{"<sprite index=x>", true, "<sprite index=x>"},
        Case{"<sprite=0>", false, "<sprite=0>"},
        // Colours nest; alpha is optional; a bad colour or a </color> with nothing open is shown.
        Case{"<color=#ff0000>a<color=#10203040>b</color>c</color>d", true, "[a:255][b:16][c:255]d"},
        Case{"<color=#ff00>a", true, "<color=#ff00>a"}, Case{"</color>a", true, "</color>a"},
        // Unknown tags and stray brackets are text.
        Case{"<b>Hi</b>", true, "<b>Hi</b>"}, Case{"1 < 2 <sprite=0", true, "1 < 2 <sprite=0"},
        Case{"<<sprite=0>>", true, "<#0>"},
        // Breaks, zero-width spaces, carriage returns, and bytes that are not UTF-8.
        Case{"G\u200Bear\r\nFlow", true, "G~ear/Flow"}, Case{"\xC3\xA9\xFF!", true, "U+233U+65533!"},
        Case{"\xE2\x82", true, "U+65533U+65533"}, Case{"\xC0\xAF", true, "U+65533"}));

} // namespace
