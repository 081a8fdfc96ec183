#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/UI/GlobalPopups/InfoPopup.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::UISystem {

/// The one object that knows the registered popups and can close them all at once. The first
/// controller made is `Instance()`; a later one removes its own object.
class GlobalPopupController final : public Engine::Component {
public:
    static GlobalPopupController* Instance() { return _instance.Get(); }

    /// Adds `popup` to the end of the registered popups: a popup of a template of its own, placed
    /// under the popups' canvas, which the canvas's document cannot name.
    void Register(Engine::Transform& popup) { _popups.emplace_back(&popup); }
    /// Closes every registered popup in order (its closing runs whether or not it was open),
    /// leaving out `caller` when `excludeCaller`.
    void KillPopups(const Engine::Transform* caller, bool excludeCaller);
    void OpenInfoPopup(const std::string& title, const std::string& context, float waitTime,
                       std::function<void()> additionalOperationOnClose);
    void OpenInfoPopup(const std::string& title, const std::string& context,
                       std::function<Engine::Task()> waitForCompletion, std::function<void()> additionalOperationOnClose);

    static void Describe(Engine::Serialization::TypeBuilder<GlobalPopupController>& type) {
        type.Field("_popups", &GlobalPopupController::_popups);
        type.Field("_infoPopup", &GlobalPopupController::_infoPopup);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Ref<GlobalPopupController> _instance;
    std::vector<Engine::Ref<Engine::Transform>> _popups;
    Engine::Ref<InfoPopup> _infoPopup;
};

} // namespace Game::UISystem
