#pragma once

namespace Game {

/// Smooth two-dimensional gradient noise with values within 0..1 (about 0.5 on average), the same
/// for the same point on every run. Nearby points give nearby values; whole-number points give 0.5.
float PerlinNoise(float x, float y);

} // namespace Game
