/*
 * Mirrors the store's pending purchase onto the sheet on each update and passes either button's
 * answer back to the store; with no store set, an active sheet is hidden and the buttons do
 * nothing.
 */
#include "engine/services/desktop/DesktopStoreOverlay.h"

#include "engine/core/GameObject.h"

namespace Engine::Services {

void DesktopStoreOverlay::Update() {
    const auto* pending = _store ? &_store->Pending() : nullptr;
    const bool waiting = pending && pending->has_value();
    if (GameObject* sheet = _sheet.Get(); sheet && sheet->ActiveSelf() != waiting) sheet->SetActive(waiting);
    if (UI::Text* message = _message.Get(); message && waiting)
        message->SetText("Buy \"" + (*pending)->id + "\" for " + (*pending)->displayPrice + "?");
}

void DesktopStoreOverlay::Buy() {
    if (_store) _store->Answer(true);
}

void DesktopStoreOverlay::Cancel() {
    if (_store) _store->Answer(false);
}

} // namespace Engine::Services
