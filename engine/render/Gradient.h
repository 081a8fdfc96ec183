#pragma once
#include "engine/render/Color.h"

#include <vector>

namespace Engine {

/// A colour ramp over 0..1, with its colour and its alpha keyed separately, as authored for health
/// fills, line and trail colours and particles' colour over their life.
class Gradient {
public:
    struct ColorKey {
        Color color; // its alpha is ignored: alpha has keys of its own
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };
    /// Blend: straight blend between neighbouring keys. Fixed: the first key at or after t.
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    /// Keys may come in any order; they are kept sorted by time.
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys, Mode mode = Mode::Blend);
    /// A two-key ramp from `start` to `end`, alpha included.
    static Gradient Between(const Color& start, const Color& end);

    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
    /// Whether the ramp has no keys at all (it is then plain opaque white).
    bool Empty() const { return _colorKeys.empty() && _alphaKeys.empty(); }
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }

    /// The colour at `t` (clamped to 0..1). Before the first key and after the last the end keys
    /// hold; with no colour keys the colour is white, with no alpha keys the alpha is 1.
    Color Evaluate(float t) const;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
    Mode _mode = Mode::Blend;
};

} // namespace Engine
