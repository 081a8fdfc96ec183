#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Serialization {

class TypeRegistry;

/// What the check of a folder found, one line per finding ("file: /json/path: message"), in file
/// order. Errors refuse their document; warnings name faults the game survives but would otherwise
/// show only in play.
struct AssetCheck {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

/// Loads every document under `folder` as the game would and answers what was found; nothing when
/// everything fits.
AssetCheck CheckAssets(const std::filesystem::path& folder, const TypeRegistry& types);

} // namespace Engine::Serialization
