/*
 * Loads a folder into a database that lives only for the call and keeps its findings as text.
 */
#include "engine/serialization/CheckAssets.h"

#include "engine/serialization/AssetDatabase.h"

namespace Engine::Serialization {

AssetCheck CheckAssets(const std::filesystem::path& folder, const TypeRegistry& types) {
    AssetDatabase database(types);
    AssetCheck check;
    for (const LoadError& error : database.LoadFolder(folder)) check.errors.push_back(error.Line());
    // Read after LoadFolder, which is what fills the warnings.
    for (const LoadError& warning : database.Warnings()) check.warnings.push_back(warning.Line());
    return check;
}

} // namespace Engine::Serialization
