#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"

namespace Game::UI {

/// The confetti over everything after a completed purchase. Each burst is an instance of the
/// confetti template that lasts kBurstSeconds of game time and is then removed; the manager's
/// object shows while any burst does.
class UIConfettiManager final : public Engine::Component {
public:
    static constexpr float kBurstSeconds = 3.0f;

    /// Switches the manager on and starts a burst.
    void SpawnConfettiAtIAPSuccess();
    /// Starts a burst on the scene's confetti manager (inactive ones included), if it has one.
    static void SpawnConfettiIn(const Engine::Scene& scene);

    /// The burst shown last, while it shows.
    Engine::GameObject* LatestConfetti() const { return _successfulIAPConfetti.Get(); }
    /// How many bursts show now.
    int ShownBursts() const { return _shownBursts; }

    static void Describe(Engine::Serialization::TypeBuilder<UIConfettiManager>& type) {
        type.Field("_successfulIAPConfettiRef", &UIConfettiManager::_successfulIAPConfettiRef);
    }

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Engine::Task RemoveLater(Engine::Ref<Engine::GameObject> confetti);

    Engine::Serialization::TemplateRef<> _successfulIAPConfettiRef;
    Engine::Ref<Engine::GameObject> _successfulIAPConfetti;
    int _shownBursts = 0;
    Engine::CancellationSource _lifetime;
};

} // namespace Game::UI
