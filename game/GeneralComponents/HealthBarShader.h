#pragma once
#include "engine/render/Shader.h"

namespace Game::GeneralComponents {

/// The shader's name, as materials give it.
inline constexpr const char* kHealthBarShaderName = "CustomShaders/HealthBar";

/// The "CustomShaders/HealthBar" look, evaluated per pixel over the bar's surface:
///
///   "_healthNormalized"  fill level 0..1, filling from the left (u = 0) to the right
///   "_fillColor"         the filled part; at or below "_lowLifeThreshold" it pulses towards white
///   "_waveAmp", "_waveFreq", "_waveSpeed"
///                        the fill edge sways: u = level + amp * sin(2 pi * freq * v + speed * time),
///                        only while the level is strictly between 0 and 1
///   "_backgroundColor"   the empty part
///   "_borderWidth", "_borderColor"
///                        a band inside the outline, its width in units of the bar's height
///   "_shape"             the shape's number (informative; the keyword picks the outline)
///
/// Outline by keyword: "_SHAPE_CIRCLE" rounds both ends into half circles (a disc on a square
/// bar), "_SHAPE_RHOMBUS" points both ends (a diamond on a square bar), "_SHAPE_BOX" or no shape
/// keyword is the plain rectangle. Outside the outline the bar is fully transparent.
Engine::Color ShadeHealthBar(const Engine::Material& material, const Engine::PixelInput& in);

/// The shader, registered beside the engine's own on first use: its properties with their
/// defaults, alpha blending, both sides.
const Engine::Shader& HealthBarShader();

} // namespace Game::GeneralComponents
