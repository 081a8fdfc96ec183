/*
 * Moves a two-state switch to its on or off look, either at once or as a tween of colour and knob
 * position. Background and knob are handled separately, so a switch missing one of them still
 * moves the other.
 */
#include "game/Features/UI/Settings/Switch.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"

void Switch::Show(bool on, bool force) {
    const Engine::Color& color = on ? enabledColor : disabledColor;
    const float knobX = on ? openPositionX : closedPositionX;
    Engine::UI::Image* background = bg.Get();
    Engine::UI::RectTransform* knobRect = knob.Get();
    if (force) {
        if (background) background->SetColor(color);
        if (knobRect) knobRect->SetAnchoredPositionX(knobX);
        return;
    }
    // A slide still running stops where it is, and the new one starts from there.
    auto& tweens = GetScene().System<Engine::Tweening::TweenManager>();
    if (background) {
        tweens.KillByTarget(*background);
        Engine::UI::Tweens::ColorTo(*background, color, kDuration);
    }
    if (knobRect) {
        tweens.KillByTarget(*knobRect);
        // The slide takes the full duration whatever distance is left: with the default positions,
        // a knob caught at 10 on its way to 36 travels to -36 in 0.3 seconds.
        Engine::UI::Tweens::AnchorPosX(*knobRect, knobX, kDuration);
    }
}

void Switch::Describe(Engine::Serialization::TypeBuilder<Switch>& type) {
    type.Field("bg", &Switch::bg);
    type.Field("knob", &Switch::knob);
    type.Field("enabledColor", &Switch::enabledColor);
    type.Field("disabledColor", &Switch::disabledColor);
    type.Field("openPositionX", &Switch::openPositionX);
    type.Field("closedPositionX", &Switch::closedPositionX);
}
