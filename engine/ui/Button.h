#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

class Graphic;

/// A control the player presses. A click (a press and a release on it) runs its authored calls,
/// then the listeners code added, in order, but only while it is interactable: its own flag and
/// that of every group above it. Its target graphic shows its state as a tint: normal, pressed,
/// or disabled when it does not take presses.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    /// Whether a click would act now: alive, active, enabled, its flag and its groups' flags.
    bool IsInteractable() const;

    /// Adds a listener called on each click after the authored calls.
    Connection AddListener(std::function<void()> listener) { return _listeners.Add(std::move(listener)); }
    /// Disconnects every listener added by code; the authored calls stay.
    void RemoveAllListeners() { _listeners.RemoveAll(); }
    std::size_t ListenerCount() const { return _listeners.Count(); }
    /// How many calls the document bound to the click.
    std::size_t AuthoredCallCount() const { return _onClick.CallCount(); }

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    /// Shows the state on the target graphic; the interface calls it each frame with whether the
    /// groups above let the button act.
    void ShowState(bool groupsInteractable);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    static void Describe(Serialization::TypeBuilder<Button>& type);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Serialization::AuthoredEvent<> _onClick;
    Listeners<> _listeners;
    Color _normalColor = Color::White();
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.7f, 0.7f, 0.7f, 0.6f};
    bool _pressed = false;
};

} // namespace Engine::UI
