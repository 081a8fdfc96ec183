/*
 * Loads the folder into a database that lives just for the call, so that what the caller keeps is
 * plain text.
 */
#include "engine/serialization/CheckAssets.h"

#include "engine/serialization/AssetDatabase.h"

namespace Engine::Serialization {

std::vector<std::string> CheckAssets(const std::filesystem::path& folder, const TypeRegistry& types) {
    AssetDatabase database(types);
    std::vector<std::string> lines;
    for (const LoadError& error : database.LoadFolder(folder)) lines.push_back(error.Line());
    return lines;
}

} // namespace Engine::Serialization
