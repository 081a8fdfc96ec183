/*
 * Finds the size an SVG declares, rewrites its root tag so that the picture fills a given pixel
 * size, and loads the file a document names. All of it searches the text of the first svg tag for
 * attributes, without an XML parser. Decode runs SvgSize before it keeps any text, so a picture
 * decoded without error has a size, which StretchedSvg needs in turn.
 */
#include "engine/ui/SvgFile.h"

#include "engine/io/Files.h"
#include "engine/serialization/DecodeContext.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine::UI {

namespace {

// The value of attribute `name` in the tag `tag` (`name="value"` or `name='value'`).
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    // Goes on until a hit is a whole attribute name: in stroke-width="2" width="24" the first hit
    // follows a hyphen and is passed over, and the second gives 24.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (!startsWord || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(i + 1, end - i - 1));
    }
    return std::nullopt;
}

// Both 24 and 24px give 24, while 100%, auto, 0 and a missing attribute give nothing, so that
// SvgSize turns to the viewBox.
std::optional<float> Length(const std::optional<std::string>& text) {
    if (!text || text->empty() || text->back() == '%') return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    if (end == text->c_str() || value <= 0.0f) return std::nullopt;
    return value; // "px" and other units read as SVG units
}

} // namespace

std::optional<glm::vec2> SvgSize(const std::string& text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag(text.data() + open, close - open);
    const auto width = Length(Attribute(tag, "width"));
    const auto height = Length(Attribute(tag, "height"));
    if (width && height) return glm::vec2(*width, *height);
    if (const auto box = Attribute(tag, "viewBox")) {
        float x = 0, y = 0, w = 0, h = 0;
        // Spaces or commas may part the numbers: 0 0 48 24 gives 48 by 24, the origin being read
        // only to reach them.
        if (std::sscanf(box->c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4 && w > 0 && h > 0)
            return glm::vec2(w, h);
    }
    return std::nullopt;
}

std::string StretchedSvg(const std::string& text, glm::ivec2 pixels) {
    const auto size = SvgSize(text);
    const std::size_t open = text.find("<svg");
    if (!size || open == std::string::npos) return text;
    const std::size_t close = text.find('>', open);
    std::string tag = text.substr(open, close - open);
    // The tag is cut before its closing bracket, so a self-closing one ends in a slash, which must
    // come off here and go back after the new attributes.
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    const auto box = Attribute(tag, "viewBox");
    // Drop the attributes that fix the size and proportions, then give our own.
    for (const char* name : {"width", "height", "preserveAspectRatio", "viewBox"}) {
        for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' && tag[at - 1] != '\r')) continue;
            std::size_t i = at + std::string_view(name).size();
            while (i < tag.size() && tag[i] == ' ') ++i;
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && tag[i] == ' ') ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            const std::size_t end = tag.find(tag[i], i + 1);
            if (end == std::string::npos) break;
            tag.erase(at, end + 1 - at);
            // Steps back to the whitespace before the erased attribute, so that the next search
            // misses nothing that moved up into its place.
            at = at > 0 ? at - 1 : 0;
        }
    }
    // The old viewBox, read before the loop erased it, keeps the drawing's coordinates; without
    // one they span the picture's own size. With preserveAspectRatio at none each axis then scales
    // by itself to the new pixels.
    const std::string viewBox = box ? *box : "0 0 " + std::to_string(size->x) + " " + std::to_string(size->y);
    tag += " width=\"" + std::to_string(pixels.x) + "\" height=\"" + std::to_string(pixels.y) +
           "\" viewBox=\"" + viewBox + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += "/";
    return text.substr(0, open) + tag + text.substr(close);
}

} // namespace Engine::UI

namespace Engine::Serialization {

std::string Codec<UI::SvgFile>::Kind() { return "SVG file beside the document"; }

void Codec<UI::SvgFile>::Decode(const Json& json, UI::SvgFile& value, DecodeContext& context) {
    // Starts from empty, so text and size stay empty after each error below; path is set as soon
    // as the name is known.
    value = {};
    if (!json.is_string() || json.get<std::string>().empty()) {
        context.Error("expected the name of an SVG file beside the document, got " + DescribeValue(json));
        return;
    }
    value.path = json.get<std::string>();
    const std::filesystem::path file = std::filesystem::path(context.File()).parent_path() / value.path;
    const auto read = IO::Files::ReadText(file);
    if (!read.Ok()) {
        context.Error("the SVG file " + file.generic_string() + " cannot be read: " + read.result.Message());
        return;
    }
    const auto size = UI::SvgSize(read.value);
    if (!size) {
        context.Error("the file " + file.generic_string() + " is not an SVG picture with a width and height (or a viewBox)");
        return;
    }
    value.text = read.value;
    value.size = *size;
}

// Only the name goes back to the document; text and size come from the file at the next decode.
Json Codec<UI::SvgFile>::Encode(const UI::SvgFile& value) { return value.path; }

} // namespace Engine::Serialization
