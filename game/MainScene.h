#pragma once

namespace Engine {
class Scene;
}

namespace Game {

/// Lays out the game's one scene (the objects and their wiring) and wakes it, which runs start-up.
void BuildMainScene(Engine::Scene& scene);

} // namespace Game
