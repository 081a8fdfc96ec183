#pragma once
#include "engine/ui/UIEffect.h"

namespace Engine::UI {

/// A gleam across a button or a panel: a translucent band (the graphic's colour, or a shine
/// sprite stretched over it) `width` canvas units wide and leaning `angle` degrees from upright,
/// sweeps from beyond the left edge of the rectangle to beyond its right in `duration` seconds,
/// then waits `interval` seconds, and again, until stopped. The band is cut at the rectangle's
/// sides. Between sweeps it draws nothing and its mesh is left alone.
class ShineEffect final : public UIEffect {
public:
    ShineEffect() { SetColor({1.0f, 1.0f, 1.0f, 0.4f}); }

    void SetWidth(float width) { _width = width; }
    void SetAngle(float degrees) { _angle = degrees; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetInterval(float seconds) { _interval = seconds; }

    static void Describe(Serialization::TypeBuilder<ShineEffect>& type);

protected:
    void Update() override;
    bool Begin() override;
    void PopulateMesh(MeshBuilder& mesh, const MeshContext& context) override;

private:
    bool Sweeping() const { return IsPlaying() && _clock < _duration; }

    float _width = 60.0f;
    float _angle = 20.0f;
    float _duration = 0.6f;
    float _interval = 2.0f;

    float _clock = 0.0f; // seconds into the current sweep and wait
};

} // namespace Engine::UI
