#pragma once

namespace Game {

/// A uniform random value between `low` and `high`, both ends included (either may be the larger).
float UniformInclusive(float low, float high);

} // namespace Game
