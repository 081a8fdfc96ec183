#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/services/desktop/DesktopStore.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Engine::Services {

/// The desktop store's confirm sheet: while a purchase waits for the player's answer it shows
/// the product and its price over everything, with a button to buy and one to cancel. Its look is
/// authored (a template names the sheet, the message and the buttons' calls).
class DesktopStoreOverlay final : public Component {
public:
    void SetStore(std::shared_ptr<DesktopStore> store) { _store = std::move(store); }
    /// The store it answers for; null until set.
    DesktopStore* Store() const { return _store.get(); }

    /// The buy button.
    void Buy();
    /// The cancel button.
    void Cancel();

    static void Describe(Serialization::TypeBuilder<DesktopStoreOverlay>& type) {
        type.Field("_sheet", &DesktopStoreOverlay::_sheet);
        type.Field("_message", &DesktopStoreOverlay::_message);
        type.Method("Buy", &DesktopStoreOverlay::Buy);
        type.Method("Cancel", &DesktopStoreOverlay::Cancel);
    }

protected:
    void Update() override;

private:
    std::shared_ptr<DesktopStore> _store;
    Ref<GameObject> _sheet;
    Ref<UI::Text> _message;
};

} // namespace Engine::Services
