/*
 * Fills one age card and joins it to the next. `Initialize` also settles `IsUnlocked`, which the
 * popup reads later to decide which lines are full.
 */
#include "game/Features/UI/Timeline/AgeUI.h"

#include "engine/core/GameObject.h"
#include "game/Features/UI/Src/ActiveState.h"

void AgeUI::Initialize(const Game::TimelineSystem::Timeline& age, int index, int currentIndex,
                       Engine::UI::RectTransform* nextCircle) {
    if (auto* text = nameText.Get()) text->SetText(age.Name());
    if (auto* text = descriptionText.Get()) text->SetText(age.Description());
    if (auto* picture = image.Get()) picture->SetSprite(age.Icon().Get());
    // The current age counts as unlocked: at `currentIndex` 2, cards 0 to 2 are open and card 3 is
    // locked.
    IsUnlocked = currentIndex >= index;
    if (nextCircle) {
        // Both lines get the same ends, so the black one lies along the grey one and covers it as
        // far as its progress goes.
        for (UILineRenderer* line : {_lineRenderer.Get(), _lineBlack.Get()})
            if (line) line->SetEnds(_circle.Get(), nextCircle);
    } else if (auto* line = _lineRenderer.Get()) {
        line->SetEnabled(false);
    }
    if (auto* object = open.Get()) Game::UISystem::SetActiveIfNeeded(*object, IsUnlocked);
    if (auto* object = locked.Get()) Game::UISystem::SetActiveIfNeeded(*object, !IsUnlocked);
}

// `Circle` and `LineBlack` are registered without the underscore their members carry, so the
// strings must not be "corrected" to match.
void AgeUI::Describe(Engine::Serialization::TypeBuilder<AgeUI>& type) {
    type.Field("nameText", &AgeUI::nameText);
    type.Field("descriptionText", &AgeUI::descriptionText);
    type.Field("image", &AgeUI::image);
    type.Field("open", &AgeUI::open);
    type.Field("locked", &AgeUI::locked);
    type.Field("Circle", &AgeUI::_circle);
    type.Field("_lineRenderer", &AgeUI::_lineRenderer);
    type.Field("LineBlack", &AgeUI::_lineBlack);
}
