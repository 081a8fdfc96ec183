#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/TimelineSystem/Timeline.h"
#include "game/Features/UI/Timeline/UILineRenderer.h"

/// One age's card on the ages popup: its name, description and picture, an open or locked look,
/// and the grey and black lines from its circle to the next card's.
class AgeUI final : public Engine::Component {
public:
    /// Shows `age` as card `index` while the player is at `currentIndex`; `nextCircle` is the
    /// next card's circle, none for the last card (whose grey line is then switched off).
    void Initialize(const Game::TimelineSystem::Timeline& age, int index, int currentIndex,
                    Engine::UI::RectTransform* nextCircle);

    Engine::UI::RectTransform* Circle() const { return _circle.Get(); }
    /// The black line: how far the player has come towards the next age.
    UILineRenderer* LineBlack() const { return _lineBlack.Get(); }
    bool IsUnlocked = false;

    static void Describe(Engine::Serialization::TypeBuilder<AgeUI>& type);

private:
    Engine::Ref<Engine::UI::Text> nameText;
    Engine::Ref<Engine::UI::Text> descriptionText;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::GameObject> open;
    Engine::Ref<Engine::GameObject> locked;
    Engine::Ref<Engine::UI::RectTransform> _circle;
    Engine::Ref<UILineRenderer> _lineRenderer;
    Engine::Ref<UILineRenderer> _lineBlack;
};
