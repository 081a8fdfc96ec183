#pragma once

namespace Engine::Serialization {
class TypeRegistry;
}

namespace Game::UISystem {

/// Names the interface's components and configuration assets for documents.
void RegisterInterfaceTypes(Engine::Serialization::TypeRegistry& types);

} // namespace Game::UISystem
