#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/services/desktop/DesktopStore.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Game::Shop {

/// The desktop store's confirm sheet: while a purchase waits for the player's answer it shows
/// the product and its price over everything, with a button to buy and one to cancel.
class DesktopStoreOverlay final : public Engine::Component {
public:
    void SetStore(std::shared_ptr<Engine::Services::DesktopStore> store) { _store = std::move(store); }
    /// The store it answers for; null until set.
    Engine::Services::DesktopStore* Store() const { return _store.get(); }

    /// The buy button.
    void Buy();
    /// The cancel button.
    void Cancel();

    static void Describe(Engine::Serialization::TypeBuilder<DesktopStoreOverlay>& type) {
        type.Field("_sheet", &DesktopStoreOverlay::_sheet);
        type.Field("_message", &DesktopStoreOverlay::_message);
        type.Method("Buy", &DesktopStoreOverlay::Buy);
        type.Method("Cancel", &DesktopStoreOverlay::Cancel);
    }

protected:
    void Update() override;

private:
    std::shared_ptr<Engine::Services::DesktopStore> _store;
    Engine::Ref<Engine::GameObject> _sheet;
    Engine::Ref<Engine::UI::Text> _message;
};

/// Places the confirm sheet of `store` over everything in `scene`.
void PlaceDesktopStoreOverlay(Engine::Scene& scene, std::shared_ptr<Engine::Services::DesktopStore> store);

} // namespace Game::Shop
