#pragma once
#include "engine/render/Shader.h"

#include <vector>

namespace Engine {

/// Names of the shaders every build has.
namespace ShaderNames {
/// Lit colour: "_BaseColor", and "_EmissionColor" added while the keyword "_EMISSION" is on.
inline constexpr const char* kStandard = "Standard";
/// Banded light for characters: "_BaseColor", "_OutlineColor" on the faces at the silhouette,
/// and "_AdditiveStrength" brightening the whole body (the hit flash).
inline constexpr const char* kToon = "CustomShaders/Toon";
/// Flat "_BaseColor", alpha-blended, both sides.
inline constexpr const char* kUnlit = "Unlit";
/// Flat "_BaseColor" added onto what is behind, both sides (particles, glows).
inline constexpr const char* kAdditive = "Particles/Additive";
/// The interface's filled bars: "_FillAmount" (0 to 1) says how much of an image shows; the
/// interface reads it (the cameras never draw it).
inline constexpr const char* kUIFill = "UI/Fill";
} // namespace ShaderNames

/// The definitions of the shaders above, in that order.
std::vector<Shader::Definition> BuiltinShaders();

} // namespace Engine
