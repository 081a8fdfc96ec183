/*
 * Turns a material and one face's lighting into a colour, with one look function per style, and
 * lists the shader definitions that point to those functions. Looks read material properties
 * through ids made from name strings, and the definitions repeat those strings beside their
 * defaults, so a renamed property must change in both places.
 */
#include "engine/render/BuiltinShaders.h"

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

namespace {

const int kBaseColor = Shader::PropertyToID("_BaseColor");
const int kEmissionColor = Shader::PropertyToID("_EmissionColor");
const int kOutlineColor = Shader::PropertyToID("_OutlineColor");
const int kAdditiveStrength = Shader::PropertyToID("_AdditiveStrength");

// Faces turned further than this from the camera count as the silhouette.
constexpr float kRimFacing = 0.25f;
// Faces lit less than this fall in the shadow band.
constexpr float kShadowBand = 0.2f;
constexpr float kShadowLight = 0.55f;
// How much one unit of additive strength brightens (5, the flash's peak, washes to white).
constexpr float kAdditivePerUnit = 0.2f;

// Cosine of the angle between the face and the sun: 1 when facing it, negative when turned away.
// The light direction is negated because it points the way the light travels, and it must not be
// zero length.
float SunFacing(const FaceInput& in) {
    return glm::dot(in.normal, -glm::normalize(in.lighting.direction));
}

// Results are not clamped, so strong light can push a channel above 1; alpha passes through unlit.
Color Lit(const Color& base, const FaceInput& in, float sun) {
    const Color& amb = in.lighting.ambient;
    const Color& sunColor = in.lighting.color;
    return {base.r * (amb.r + sunColor.r * sun), base.g * (amb.g + sunColor.g * sun),
            base.b * (amb.b + sunColor.b * sun), base.a};
}

Color StandardLook(const Material& m, const FaceInput& in) {
    // Without the clamp at 0, faces turned from the sun would subtract sunlight from the ambient.
    Color c = Lit(m.GetColor(kBaseColor), in, std::max(0.0f, SunFacing(in)));
    if (m.IsKeywordEnabled("_EMISSION")) {
        const Color e = m.GetColor(kEmissionColor);
        c = {c.r + e.r, c.g + e.g, c.b + e.b, c.a};
    }
    return c;
}

Color ToonLook(const Material& m, const FaceInput& in) {
    const Color base = m.GetColor(kBaseColor);
    Color c;
    // Tested before any lighting, so silhouette faces take the flat outline colour; 0.25 is about
    // 75 degrees from the camera.
    if (glm::dot(in.normal, in.toCamera) < kRimFacing) {
        c = m.GetColor(kOutlineColor);
        c.a = base.a;
    } else {
        // Faces turned away from the sun still get 0.55 of it, not zero.
        c = Lit(base, in, SunFacing(in) > kShadowBand ? 1.0f : kShadowLight);
    }
    // Added after both branches, so the outline brightens too: strength 2 adds 0.4 to each
    // channel.
    const float add = m.GetFloat(kAdditiveStrength) * kAdditivePerUnit;
    return {c.r + add, c.g + add, c.b + add, c.a};
}

Color FlatLook(const Material& m, const FaceInput&) { return m.GetColor(kBaseColor); }

} // namespace

std::vector<Shader::Definition> BuiltinShaders() {
    const Color white = Color::White();
    std::vector<Shader::Definition> shaders;
    shaders.push_back({ShaderNames::kStandard,
                       {{"_BaseColor", white}, {"_EmissionColor", Color::Black()}},
                       BlendMode::Opaque, false, &StandardLook, nullptr});
    shaders.push_back({ShaderNames::kToon,
                       {{"_BaseColor", white}, {"_OutlineColor", Color::Black()}, {"_AdditiveStrength", 0.0f}},
                       BlendMode::Opaque, false, &ToonLook, nullptr});
    shaders.push_back({ShaderNames::kUnlit, {{"_BaseColor", white}}, BlendMode::Alpha, true, &FlatLook, nullptr});
    shaders.push_back({ShaderNames::kAdditive, {{"_BaseColor", white}}, BlendMode::Additive, true, &FlatLook, nullptr});
    // FlatLook does not read the fill amount; it is declared here to give it a default of full.
    shaders.push_back({ShaderNames::kUIFill, {{"_FillAmount", 1.0f}, {"_BaseColor", white}}, BlendMode::Alpha, true,
                       &FlatLook, nullptr});
    return shaders;
}

} // namespace Engine
