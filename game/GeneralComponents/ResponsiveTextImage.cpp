/*
 * Forwards text, icon and background changes to the referenced UI parts, skipping a part that is
 * not set, and refits the object's width after each text change.
 */
#include "game/GeneralComponents/ResponsiveTextImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

const std::string& ResponsiveTextImage::text() const {
    // A reference is returned, so the case without a label needs a string that outlives the call.
    static const std::string none;
    const Engine::UI::Text* label = tmpText.Get();
    return label ? label->GetText() : none;
}

void ResponsiveTextImage::SetText(const std::string& value) {
    // Non-empty text also shows a hidden object again.
    GetGameObject().SetActive(!(value.empty() && disableWhenTextEmptyOrNull));
    if (auto* label = tmpText.Get()) label->SetText(value);
    FitWidth();
}

void ResponsiveTextImage::SetIcon(Engine::UI::Sprite* sprite) {
    if (auto* icon = _icon.Get()) icon->SetSprite(sprite);
}

void ResponsiveTextImage::SetBackground(bool canShowBackground) {
    if (auto* background = _background.Get()) background->SetEnabled(canShowBackground);
}

void ResponsiveTextImage::FitWidth() {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    Engine::UI::Text* label = tmpText.Get();
    if (!rect || !label) return;
    rect->SetWidth(label->PreferredWidth() + paddingX);
}
