#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Sprite;

/// A graphic that plays for a while (a burst, a gleam): Play and Stop, an optional sprite (a
/// plain colour without one), and its time taken in Update from the scaled clock, or the
/// unscaled one so that it runs on while the game is paused. With `playOnEnable` it plays each
/// time it is shown; hidden, it stops. Stopped, it draws nothing and costs nothing.
class UIEffect : public Graphic {
public:
    UIEffect() { SetRaycastTarget(false); }

    /// Plays from the beginning, ending what was under way.
    void Play();
    /// Ends at once; nothing is drawn.
    void Stop();
    bool IsPlaying() const { return _playing; }

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    void SetUnscaledTime(bool value) { _unscaledTime = value; }
    void SetPlayOnEnable(bool value) { _playOnEnable = value; }

    static void Describe(Serialization::TypeBuilder<UIEffect>& type);

protected:
    /// Sets the effect up from its start; answers whether there is anything to play.
    virtual bool Begin() = 0;
    /// Lets go of what the effect showed, once stopped.
    virtual void End() {}
    /// Seconds this frame, on the clock the effect follows.
    float FrameSeconds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> _sprite;
    bool _unscaledTime = false;
    bool _playOnEnable = false;
    bool _playing = false;
};

} // namespace Engine::UI
