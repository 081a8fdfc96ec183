#pragma once

namespace Engine::Serialization {
class TypeRegistry;
}

namespace Game::Features::TrapSystem {

/// Makes the trap asset and every trap component known to documents by their class names: the
/// game's registration and the trap tests share this one list.
void RegisterTrapTypes(Engine::Serialization::TypeRegistry& types);

} // namespace Game::Features::TrapSystem
