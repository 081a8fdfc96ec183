/*
 * Keeps one material per bar in step with the component's fields. Start creates the material,
 * hands it to the renderer and writes all the fields through WriteMaterialData; from then on
 * SetHealthNormalized updates just the two properties that depend on the level, the fill amount
 * and the gradient colour. The component owns the material, and a null pointer to it doubles as
 * the "not started" state that both writers test.
 */
#include "game/GeneralComponents/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/GeneralComponents/HealthBarShader.h"

namespace Game::GeneralComponents {

namespace {

/// Equal within a millionth of the larger magnitude, or within a few of the smallest floats near 0.
bool Approximately(float a, float b) {
    // The relative part makes the tolerance 5e-7 around 0.5. The floor keeps it above zero when
    // both values are 0; with the strict < below, 0 and 0 would otherwise count as different.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

/// The keyword that picks an outline in the shader; null for a value with no outline of its own.
const char* ShapeKeyword(ShapeType shape) {
    switch (shape) {
    case ShapeType::Rhombus: return "_SHAPE_RHOMBUS";
    case ShapeType::Box: return "_SHAPE_BOX";
    case ShapeType::Circle: return "_SHAPE_CIRCLE";
    }
    return nullptr;
}

} // namespace

void HealthBar::SetHealthNormalized(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Clamping comes first, so 1.3 on a full bar compares as 1 and returns here. A call before
    // Start is dropped, not remembered: Start shows the level the field already holds.
    if (!_matInstance || Approximately(value, _healthNormalized)) return;
    _healthNormalized = value;
    // The gradient is evaluated here and not in the shader, so the colour has to be rewritten
    // together with the level.
    _matInstance->SetColor(FillColor, _lowToHighHealthTransition.Evaluate(value));
    _matInstance->SetFloat(Normalized, value);
}

void HealthBar::Start() {
    if (!_matInstance) {
        _matInstance = std::make_unique<Engine::Material>(HealthBarShader());
        // The renderer gets a raw pointer while ownership stays in _matInstance. Without a
        // renderer the material still exists, so later level changes are still recorded.
        if (auto* renderer = GetComponent<Engine::Renderer>())
            renderer->SetMaterial(_matInstance.get());
        else
            Engine::Log::Warning("The health bar on \"" + GetGameObject().Name() +
                                 "\" has no renderer, so it is not drawn.");
    }
    WriteMaterialData();
}

void HealthBar::OnDestroy() { _matInstance.reset(); }

void HealthBar::WriteMaterialData() {
    if (!_matInstance) return;
    Engine::Material& material = *_matInstance;
    material.SetFloat(Normalized, _healthNormalized);

    // Taken as a separate copy because the loop changes the material's keyword set. Clearing it
    // first matters: the shader tests the circle before the rhombus, so a leftover circle keyword
    // would win.
    const std::vector<std::string> enabled = material.ShaderKeywords();
    for (const std::string& keyword : enabled) material.DisableKeyword(keyword);
    if (const char* keyword = ShapeKeyword(_shape)) material.EnableKeyword(keyword);
    material.SetInt(Shape, static_cast<int>(_shape));

    material.SetFloat(LowLifeThreshold, _lowHealthThreshold);
    material.SetFloat(WaveAmp, _fillWaveAmplitude);
    material.SetFloat(WaveFreq, _fillWaveFrequency);
    material.SetFloat(WaveSpeed, _fillWaveSpeed);
    material.SetColor(FillColor, _lowToHighHealthTransition.Evaluate(_healthNormalized));
    material.SetColor(BackgroundColor, _backgroundColor);
    material.SetFloat(BorderWidth, _borderWidth);
    material.SetColor(BorderColor, _borderColor);
}

// Binds each authored field to its name in documents. The material is left out because Start makes
// it at run time.
void HealthBar::Describe(Engine::Serialization::TypeBuilder<HealthBar>& type) {
    type.Field("_shape", &HealthBar::_shape);
    type.Field("_healthNormalized", &HealthBar::_healthNormalized).Min(0).Max(1);
    type.Field("_lowHealthThreshold", &HealthBar::_lowHealthThreshold).Min(0).Max(1);
    type.Field("_lowToHighHealthTransition", &HealthBar::_lowToHighHealthTransition);
    type.Field("_fillWaveAmplitude", &HealthBar::_fillWaveAmplitude);
    type.Field("_fillWaveFrequency", &HealthBar::_fillWaveFrequency);
    type.Field("_fillWaveSpeed", &HealthBar::_fillWaveSpeed);
    type.Field("_backgroundColor", &HealthBar::_backgroundColor);
    type.Field("_borderWidth", &HealthBar::_borderWidth).Min(0);
    type.Field("_borderColor", &HealthBar::_borderColor);
}

} // namespace Game::GeneralComponents
