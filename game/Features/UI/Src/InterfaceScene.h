#pragma once

namespace Engine {
class Scene;
}

namespace Game::UISystem {

/// Lays the interface into the main scene from its templates, in drawing order: the main canvas
/// with the screens, the tab bar, the in-level panel and the top bar, the popups' canvas over it,
/// the splash over everything;
/// then the interface's entry point, whose references reach across them.
void BuildInterface(Engine::Scene& scene);

} // namespace Game::UISystem
