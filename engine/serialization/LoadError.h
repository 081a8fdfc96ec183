#pragma once
#include <string>
#include <vector>

namespace Engine::Serialization {

/// One reason a document was refused: the file as the designer knows it, the JSON pointer of the
/// offending value (empty for the whole file) and what was expected there.
struct LoadError {
    std::string file;
    std::string path;
    std::string message;

    /// "file: /json/path: message", or "file: message" when the error is about the whole file.
    std::string Line() const {
        return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
    }
    bool operator==(const LoadError&) const = default;
};

using LoadErrors = std::vector<LoadError>;

} // namespace Engine::Serialization
