#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// Sizes a root canvas for the screen from a reference resolution: the layout is authored for
/// the reference (a portrait phone), and the canvas scales so that it stays whole on any screen,
/// leaning towards matching the width (0) or the height (1):
///
///     scale = 2 ^ lerp(log2(screen.w / reference.w), log2(screen.h / reference.h), match)
///
/// The canvas's rectangle is then the screen in canvas units: screen / scale.
class CanvasScaler final : public Component {
public:
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { _referenceResolution = value; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float value) { _match = value; }

    /// The scale for a screen of `screen` pixels (1 for an empty screen or reference).
    float ScaleFor(glm::vec2 screen) const;

    static void Describe(Serialization::TypeBuilder<CanvasScaler>& type);

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.5f;
};

} // namespace Engine::UI
