/*
 * Looks up objects by path, testing the ambiguous paths first so that a shared path answers a
 * message even if byPath holds it too.
 */
#include "engine/serialization/DocumentModel.h"

namespace Engine::Serialization {

std::variant<std::size_t, std::string> DocumentModel::Find(std::string_view path) const {
    const std::string key(path);
    if (ambiguousPaths.contains(key)) return "\"" + key + "\" names more than one object; give them different names";
    if (const auto found = byPath.find(key); found != byPath.end()) return found->second;
    return "no object at \"" + key + "\" in this document";
}

} // namespace Engine::Serialization
