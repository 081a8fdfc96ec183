/*
 * Keeps the play state of an effect. Play stores the answer of the subclass's Begin, Stop calls
 * End, and both mark the vertices dirty so that the picture follows. Enabling and disabling go
 * through these same two calls.
 */
#include "engine/ui/UIEffect.h"

#include "engine/core/Time.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

void UIEffect::Play() {
    _playing = Begin();
    SetVerticesDirty();
}

void UIEffect::Stop() {
    // Without a running effect End is not called, so neither a second Stop nor a Begin that
    // answered false reaches it.
    if (!_playing) return;
    _playing = false;
    End();
    SetVerticesDirty();
}

void UIEffect::SetSprite(Sprite* sprite) {
    if (_sprite.Get() == sprite) return;
    _sprite = sprite;
    SetVerticesDirty();
}

float UIEffect::FrameSeconds() const { return _unscaledTime ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime(); }

void UIEffect::OnEnable() {
    if (_playOnEnable) Play();
}

void UIEffect::OnDisable() { Stop(); }

void UIEffect::Describe(Serialization::TypeBuilder<UIEffect>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &UIEffect::_sprite);
    type.Field("unscaledTime", &UIEffect::_unscaledTime);
    type.Field("playOnEnable", &UIEffect::_playOnEnable);
    type.Method("Play", &UIEffect::Play);
    type.Method("Stop", &UIEffect::Stop);
}

} // namespace Engine::UI
