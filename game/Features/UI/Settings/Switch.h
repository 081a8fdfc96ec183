#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

/// An on/off switch: its background takes the on or off colour and its knob slides to that side.
/// A forced change shows at once (a popup opening on the stored state); a player's press slides,
/// from wherever an earlier slide had got to.
class Switch final : public Engine::Component {
public:
    static constexpr float kDuration = 0.3f;

    void SwitchOn(bool force) { Show(true, force); }
    void SwitchOff(bool force) { Show(false, force); }

    static void Describe(Engine::Serialization::TypeBuilder<Switch>& type);

private:
    void Show(bool on, bool force);

    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::RectTransform> knob;
    Engine::Color enabledColor = Engine::Color::White();
    Engine::Color disabledColor = Engine::Color::Clear();
    float openPositionX = 36.0f;
    float closedPositionX = -36.0f;
};
