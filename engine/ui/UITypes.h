#pragma once

namespace Engine::Serialization {
class TypeRegistry;
}

namespace Engine::UI {

/// Names the interface's components and assets for documents.
void RegisterUITypes(Serialization::TypeRegistry& types);

} // namespace Engine::UI
