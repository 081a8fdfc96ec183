#pragma once
#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

namespace App {

/// The `state` line: the clock, the player record and what the built features expose, as JSON;
/// last, what the player has open over the game ("open": the panels and popups by name) and
/// whether a rewarded video is on screen.
nlohmann::ordered_json DescribeState(Engine::Scene& scene);

} // namespace App
