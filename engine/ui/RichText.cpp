/*
 * Turns UTF-8 text into a flat list of glyphs, sprites and breaks, each carrying the colour in
 * force where it stands. Reader walks the bytes once: at a '<' it first tries a tag, and whatever
 * is not accepted as one goes through NextCodePoint as ordinary characters. Tag parsers answer an
 * empty optional on malformed input, which is how a bad tag ends up shown as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace Engine::UI {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthSpace = 0x200B;

// The code point starting at `at`, and moves past it; a byte that starts no valid sequence
// counts as one replacement character.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07;
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // never reads past it.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Moves past the lead byte only, so the byte that broke the sequence is read afresh:
            // E2 41 42 gives U+FFFD, 'A', 'B'.
            ++at;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // The smallest value that needs each length, indexed by length. C0 80 decodes to 0, below
    // 0x80, so both bytes together become one replacement.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    at += length;
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
    return value;
}

std::optional<int> WholeNumber(std::string_view digits) {
    int value = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "12a" is refused, as is a number too large for int. "-1"
    // does parse, which is why the caller checks for negative indices.
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color32> HexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts opaque and is overwritten only by eight digits: "ff8000" gives 255, 128, 0,
    // 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const char* first = hex.data() + 2 * i;
        const auto parsed = std::from_chars(first, first + 2, channels[i], 16);
        if (parsed.ec != std::errc() || parsed.ptr != first + 2) return std::nullopt;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

// The sprite a tag's body names: "sprite=N" or "sprite index=N".
std::optional<int> SpriteTag(std::string_view body) {
    constexpr std::string_view kSprite = "sprite";
    if (!body.starts_with(kSprite)) return std::nullopt;
    body.remove_prefix(kSprite.size());
    // Spaces after "sprite" make "index" compulsory: "sprite index=2" passes, "sprite =2" does
    // not. With no space the position is 0 and the '=' is checked directly.
    if (const std::size_t name = body.find_first_not_of(' '); name > 0 && name != std::string_view::npos) {
        body.remove_prefix(name);
        if (!body.starts_with("index")) return std::nullopt;
        body.remove_prefix(5);
    }
    if (!body.starts_with('=')) return std::nullopt;
    return WholeNumber(body.substr(1));
}

// Serves a single Read: the items are moved out at the end, and colours left open stay on the
// stack.
class Reader {
public:
    Reader(bool richText, std::size_t spriteCount) : _richText(richText), _spriteCount(spriteCount) {}

    std::vector<TextItem> Read(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            if (_richText && text[at] == '<' && TakeTag(text, at)) continue;
            const char32_t c = NextCodePoint(text, at);
            if (c == '\r') continue;
            if (c == '\n') Add({TextItemKind::LineBreak});
            else if (c == kZeroWidthSpace) Add({TextItemKind::ZeroWidthSpace});
            else Add({TextItemKind::Glyph, c});
        }
        return std::move(_items);
    }

private:
    void Add(TextItem item) {
        // Sprites and breaks take the colour as well as glyphs; the innermost open tag wins.
        if (!_colors.empty()) {
            item.colored = true;
            item.color = _colors.back();
        }
        _items.push_back(item);
    }

    // Acts on the tag at `at` and moves past it; false (and nothing moves) when it is not one.
    bool TakeTag(std::string_view text, std::size_t& at) {
        // Stopping at either bracket lets a stray '<' stand as text without swallowing a later
        // tag: in "a < b <sprite=0>" the first is shown and the second is still tried.
        const std::size_t close = text.find_first_of("<>", at + 1);
        if (close == std::string_view::npos || text[close] != '>') return false;
        const std::string_view body = text.substr(at + 1, close - at - 1);
        if (const auto sprite = SpriteTag(body)) {
            if (*sprite < 0 || static_cast<std::size_t>(*sprite) >= _spriteCount) return false;
            Add({TextItemKind::Sprite, 0, *sprite});
        } else if (body.starts_with("color=#")) {
            const auto color = HexColor(body.substr(7));
            if (!color) return false;
            _colors.push_back(*color);
        } else if (body == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else {
            return false;
        }
        // Reached only once the tag has been acted on; the refusals above return with `at`
        // untouched, so the '<' is then read as a glyph.
        at = close + 1;
        return true;
    }

    bool _richText;
    std::size_t _spriteCount;
    std::vector<TextItem> _items;
    std::vector<Color32> _colors; // open <color> tags, innermost last
};

} // namespace

std::vector<TextItem> ReadTextItems(std::string_view text, bool richText, std::size_t spriteCount) {
    return Reader(richText, spriteCount).Read(text);
}

} // namespace Engine::UI
