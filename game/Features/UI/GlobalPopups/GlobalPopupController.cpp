/*
 * Keeps the single popup controller and passes requests on to the registered popups. Awake claims
 * the static instance and OnDestroy releases it. KillPopups reaches each popup through its
 * IGlobalPopup interface, and the OpenInfoPopup overloads forward to the info popup.
 */
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"

namespace Game::UISystem {

Engine::Ref<GlobalPopupController> GlobalPopupController::_instance;

void GlobalPopupController::Awake() {
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

void GlobalPopupController::OnDestroy() {
    // A duplicate removed by Awake also comes through here; comparing ids keeps it from clearing
    // the first controller's claim.
    if (_instance.Id() == Id()) _instance = nullptr;
}

void GlobalPopupController::KillPopups(const Engine::Transform* caller, bool excludeCaller) {
    // A copy: a popup's closing may change what is registered.
    const std::vector<Engine::Ref<Engine::Transform>> popups = _popups;
    for (const Engine::Ref<Engine::Transform>& entry : popups) {
        Engine::Transform* popup = entry.Get();
        // Entries whose popup has been destroyed stay in the list and are skipped here.
        if (!popup || (excludeCaller && popup == caller)) continue;
        // The list holds transforms, so the popup is found by casting the object's components to
        // the interface. Only the first living match is closed.
        for (const auto& component : popup->GetGameObject().Components())
            if (auto* closable = dynamic_cast<IGlobalPopup*>(component.get()); closable && component->IsAlive()) {
                closable->Close();
                break;
            }
    }
}

// With no info popup set, the call does nothing and the closing operation is not run.
void GlobalPopupController::OpenInfoPopup(const std::string& title, const std::string& context, float waitTime,
                                          std::function<void()> additionalOperationOnClose) {
    if (auto* popup = _infoPopup.Get()) popup->Open(title, context, waitTime, std::move(additionalOperationOnClose));
}

void GlobalPopupController::OpenInfoPopup(const std::string& title, const std::string& context,
                                          std::function<Engine::Task()> waitForCompletion,
                                          std::function<void()> additionalOperationOnClose) {
    if (auto* popup = _infoPopup.Get())
        popup->Open(title, context, std::move(waitForCompletion), std::move(additionalOperationOnClose));
}

} // namespace Game::UISystem
