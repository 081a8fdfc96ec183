/*
 * Parses document text into ordered JSON, and turns values, floats and keys into the forms that
 * messages and saved files use. ParseJsonText measures the nesting first, then parses with
 * DuplicateKeyFinder as the parser's callback. Syntax errors and repeated keys go into the
 * caller's list, and a value comes back only when the call added nothing to it.
 */
#include "engine/serialization/Json.h"

#include "engine/io/JsonNesting.h"

#include <charconv>
#include <set>
#include <vector>

namespace Engine::Serialization {
namespace {

// Follows the parser's events closely enough to name the place of a repeated key.
class DuplicateKeyFinder {
public:
    // The parser takes its callback by value, so findings leave through these references, which
    // must outlive the parse.
    DuplicateKeyFinder(const std::string& file, LoadErrors& errors) : _file(file), _errors(errors) {}

    bool operator()(int /*depth*/, nlohmann::ordered_json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::ordered_json::parse_event_t;
        switch (event) {
        case Event::object_start: Open(false); break;
        case Event::array_start: Open(true); break;
        case Event::object_end:
        case Event::array_end:
            if (!_frames.empty()) _frames.pop_back();
            break;
        case Event::key: Key(parsed.get<std::string>()); break;
        case Event::value:
            // Plain values advance the list's index here, nested containers in Open; starting from
            // -1, the first element becomes 0.
            if (!_frames.empty() && _frames.back().array) ++_frames.back().index;
            break;
        }
        return true;
    }

private:
    struct Frame {
        bool array = false;
        long index = -1;
        std::string key;
        std::set<std::string> keys;
    };

    void Open(bool array) {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().index;
        _frames.push_back({array, -1, {}, {}});
    }

    void Key(const std::string& key) {
        Frame& top = _frames.back();
        top.key = key;
        if (top.keys.insert(key).second) return;
        // In {"a": [1, {"b": 1, "b": 2}]} the second b finds frames at a, 1 and b, which give
        // /a/1/b.
        std::string path;
        for (const Frame& frame : _frames)
            path += "/" + (frame.array ? std::to_string(frame.index) : PointerSegment(frame.key));
        _errors.push_back({_file, path, "this key is given more than once in the same object"});
    }

    const std::string& _file;
    LoadErrors& _errors;
    std::vector<Frame> _frames;
};

} // namespace

std::optional<Json> ParseJsonText(std::string_view text, const std::string& file, LoadErrors& errors) {
    if (IO::NestsTooDeep(text)) {
        errors.push_back({file, "", IO::TooDeepReason()});
        return std::nullopt;
    }
    // The list may already hold errors from other documents, so only its growth counts.
    const std::size_t before = errors.size();
    try {
        Json parsed = Json::parse(text.begin(), text.end(), DuplicateKeyFinder(file, errors));
        if (errors.size() != before) return std::nullopt;
        return parsed;
    } catch (const nlohmann::ordered_json::exception& e) {
        std::string what = e.what();
        if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != std::string::npos)
            what.erase(0, end + 2);
        errors.push_back({file, "", "invalid JSON: " + what});
        return std::nullopt;
    }
}

std::string DescribeValue(const Json& value) {
    constexpr std::size_t kLongest = 40;
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    std::string text = value.dump();
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

Json FloatToJson(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // 0.1f is printed as 0.1 and read back as the double nearest to that; converting the float
    // directly would give 0.10000000149011612.
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

std::string NumberText(double value) {
    // The shortest form of a double needs at most 24 characters, so it fits. No terminator is
    // written; written.ptr marks the end.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string PointerSegment(std::string_view key) {
    std::string out;
    for (char c : key) {
        // Each original character is looked at once, so an added '~' is not escaped again: a/b~c
        // becomes a~1b~0c.
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

} // namespace Engine::Serialization
