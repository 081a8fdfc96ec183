#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextRenderer.h"
#include "engine/serialization/TypeBuilder.h"

/// The in-level label of the coins collected so far. It shows 0 each time it is enabled, whatever
/// the count, and the true total from the next change on.
class CollectedCoinsLabel : public Engine::Component {
public:
    static void Describe(Engine::Serialization::TypeBuilder<CollectedCoinsLabel>& type) {
        type.Field("_tmpText", &CollectedCoinsLabel::_tmpText).Required();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollectedCoinsChanged(int value);

    Engine::Ref<Engine::TextRenderer> _tmpText;
};
