#pragma once
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Game::UISystem {

/// What a player has open over the game now, in drawing order: the head-start offer, the result
/// panels, the settings ("SettingsPopup", or "GameMenu" for its in-level face), the rewarded-video
/// popup and the global popups, each by its component's name. Opened and not closed since: one
/// that is fading out no longer counts. For scripts and reports.
std::vector<std::string> OpenPopups(const Engine::Scene& scene);

} // namespace Game::UISystem
