#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

/// A label of a text with an optional background and icon, whose width follows its text (its
/// preferred width plus a padding); it can hide itself when it has nothing to say.
class ResponsiveTextImage final : public Engine::Component {
public:
    const std::string& text() const;
    void SetText(const std::string& value);
    void SetIcon(Engine::UI::Sprite* sprite);
    /// Switches the background image's drawing on or off; its object stays as it is.
    void SetBackground(bool canShowBackground);

    static void Describe(Engine::Serialization::TypeBuilder<ResponsiveTextImage>& type) {
        type.Field("disableWhenTextEmptyOrNull", &ResponsiveTextImage::disableWhenTextEmptyOrNull);
        type.Field("paddingX", &ResponsiveTextImage::paddingX);
        type.Field("tmpText", &ResponsiveTextImage::tmpText);
        type.Field("_background", &ResponsiveTextImage::_background);
        type.Field("_icon", &ResponsiveTextImage::_icon);
    }

private:
    void FitWidth();

    bool disableWhenTextEmptyOrNull = false;
    float paddingX = 0.0f;
    Engine::Ref<Engine::UI::Text> tmpText;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _icon;
};
