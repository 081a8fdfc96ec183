#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/ColorCodec.h"
#include "engine/render/Gradient.h"
#include "engine/render/GradientCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/GeneralComponents/ShapeType.h"

namespace Game::GeneralComponents {

/// A world-space bar drawn with the "CustomShaders/HealthBar" shader on its own material: the fill
/// level, a fill colour picked from a gradient by that level, a low-health pulse, a wavy fill edge,
/// background, border and outline. The object needs a renderer (a quad) to draw it.
class HealthBar : public Engine::Component {
public:
    /// The shader's properties, by id.
    static inline const int Normalized = Engine::Shader::PropertyToID("_healthNormalized");
    static inline const int LowLifeThreshold = Engine::Shader::PropertyToID("_lowLifeThreshold");
    static inline const int WaveAmp = Engine::Shader::PropertyToID("_waveAmp");
    static inline const int WaveFreq = Engine::Shader::PropertyToID("_waveFreq");
    static inline const int WaveSpeed = Engine::Shader::PropertyToID("_waveSpeed");
    static inline const int FillColor = Engine::Shader::PropertyToID("_fillColor");
    static inline const int BackgroundColor = Engine::Shader::PropertyToID("_backgroundColor");
    static inline const int BorderWidth = Engine::Shader::PropertyToID("_borderWidth");
    static inline const int BorderColor = Engine::Shader::PropertyToID("_borderColor");
    static inline const int Shape = Engine::Shader::PropertyToID("_shape");

    /// The level shown, 0..1.
    float HealthNormalized() const { return _healthNormalized; }
    /// Shows `value` clamped to 0..1. Nothing changes before the bar has its material (it has one
    /// from Start on) or when the value is about the one shown.
    void SetHealthNormalized(float value);

    /// The bar's own material, made at Start; null before.
    Engine::Material* MaterialInstance() const { return _matInstance.get(); }

    static void Describe(Engine::Serialization::TypeBuilder<HealthBar>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Writes every authored value into the material.
    void WriteMaterialData();

    ShapeType _shape = ShapeType::Circle;
    float _healthNormalized = 0.0f;
    float _lowHealthThreshold = 0.0f;
    Engine::Gradient _lowToHighHealthTransition;
    float _fillWaveAmplitude = 0.0f;
    float _fillWaveFrequency = 0.0f;
    float _fillWaveSpeed = 0.0f;
    Engine::Color _backgroundColor;
    float _borderWidth = 0.0f;
    Engine::Color _borderColor;
    std::unique_ptr<Engine::Material> _matInstance;
};

} // namespace Game::GeneralComponents
