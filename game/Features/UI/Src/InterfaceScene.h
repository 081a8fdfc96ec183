#pragma once

namespace Engine {
class Scene;
}

namespace Game::UISystem {

/// Lays the interface into the main scene from its templates, in drawing order: the main canvas
/// with the screens, the tab bar, the in-level panel and the top bar; the panels' canvas over it
/// (the result panels and the settings), the global popups' canvas over that (so a question asked
/// from a panel shows above it), the splash over everything; then fills the references that reach
/// across them, and makes the interface's entry point.
void BuildInterface(Engine::Scene& scene);

} // namespace Game::UISystem
