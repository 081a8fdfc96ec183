#pragma once
#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

namespace App {

/// The `state` line: the clock, the player record and what the built features expose, as JSON.
nlohmann::ordered_json DescribeState(Engine::Scene& scene);

} // namespace App
