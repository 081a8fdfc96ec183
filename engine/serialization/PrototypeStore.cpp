/*
 * Keeps one prototype root per template document, keyed by the document's address, so a document
 * must outlive its entry.
 */
#include "engine/serialization/PrototypeStore.h"

#include "engine/serialization/Instantiate.h"

namespace Engine::Serialization {

const GameObject& PrototypeStore::Of(const ObjectDocument& templateDocument) {
    const GameObject*& root = _roots[&templateDocument];
    if (!root) root = &Instantiate(templateDocument, _scene);
    return *root;
}

} // namespace Engine::Serialization
