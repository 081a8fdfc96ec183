#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Engine {

/// A colour ramp over a particle's life (0 at birth, 1 at death), with colour and alpha keyed
/// separately and blended straight between neighbouring keys. The particle module keeps its own
/// ramp so that it does not depend on the renderer.
class ParticleGradient {
public:
    struct ColorKey {
        glm::vec3 color{1.0f};
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    ParticleGradient() = default;
    /// Keys may come in any order; they are kept sorted by time.
    ParticleGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
    /// Whether the ramp changes anything (a ramp with no keys is plain white).
    bool Empty() const { return _colorKeys.empty() && _alphaKeys.empty(); }

    /// The colour at `t` (clamped to 0..1). Before the first key and after the last the end keys
    /// hold; with no colour keys the colour is white, with no alpha keys the alpha is 1.
    glm::vec4 Evaluate(float t) const;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

} // namespace Engine
