#pragma once
#include "engine/core/Component.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// Settings for everything under an object at once: an alpha that multiplies theirs, whether
/// their buttons take presses, and whether pointers can hit them at all (when not, pointers go
/// through to whatever lies below). Groups inside groups multiply and combine, unless a group
/// ignores its parents.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    static void Describe(Serialization::TypeBuilder<CanvasGroup>& type);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// What the groups above (and on) an object add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The state below `group`, inside this one.
    GroupState Under(const CanvasGroup& group) const;
    /// The state of `object`'s groups, from the root down (enabled groups only).
    static GroupState Of(const GameObject& object);
};

} // namespace Engine::UI
