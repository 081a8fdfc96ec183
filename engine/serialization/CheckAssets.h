#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Serialization {

class TypeRegistry;

/// Loads every document under `folder` as the game would and answers one line per error
/// ("file: /json/path: what was expected"), in file order; none when everything fits.
std::vector<std::string> CheckAssets(const std::filesystem::path& folder, const TypeRegistry& types);

} // namespace Engine::Serialization
