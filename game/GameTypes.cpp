#include "game/GameTypes.h"

#include "engine/serialization/TypeRegistry.h"

namespace Game {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    [[maybe_unused]] auto& types = Engine::Serialization::TypeRegistry::Global();
}

} // namespace Game
