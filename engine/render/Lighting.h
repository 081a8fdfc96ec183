#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace Engine {

/// The scene's one sun and its ambient fill, read by the lit shader routines.
struct Lighting {
    /// The way the light travels (from the sun towards the ground), normalised when used.
    glm::vec3 direction{0.3f, -1.0f, 0.45f};
    Color color{0.7f, 0.7f, 0.68f, 1.0f};
    Color ambient{0.42f, 0.42f, 0.46f, 1.0f};
};

} // namespace Engine
