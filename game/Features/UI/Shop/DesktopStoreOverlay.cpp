/*
 * Shows or hides the purchase sheet by polling the store's pending purchase on each Update, and
 * passes the player's answer back through Buy and Cancel.
 */
#include "game/Features/UI/Shop/DesktopStoreOverlay.h"

#include "engine/core/GameObject.h"
#include "game/GameAssets.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::Shop {

void DesktopStoreOverlay::Update() {
    const auto* pending = _store ? &_store->Pending() : nullptr;
    const bool waiting = pending && pending->has_value();
    if (auto* sheet = _sheet.Get()) UISystem::SetActiveIfNeeded(*sheet, waiting);
    if (auto* message = _message.Get(); message && waiting)
        message->SetText("Buy \"" + (*pending)->id + "\" for " + (*pending)->displayPrice + "?");
}

// Only answers the store; the sheet stays up until an Update finds nothing pending.
void DesktopStoreOverlay::Buy() {
    if (_store) _store->Answer(true);
}

void DesktopStoreOverlay::Cancel() {
    if (_store) _store->Answer(false);
}

void PlaceDesktopStoreOverlay(Engine::Scene& scene, std::shared_ptr<Engine::Services::DesktopStore> store) {
    // If the template is not made or lacks the component, the store is not attached to a sheet.
    Engine::GameObject* overlay = InstantiateTemplate(scene, "ui/shop/DesktopStoreOverlay.json");
    if (auto* sheet = overlay ? overlay->GetComponent<DesktopStoreOverlay>() : nullptr) sheet->SetStore(std::move(store));
}

} // namespace Game::Shop
