#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Upgrade/IUpgradeTutorial.h"
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"

namespace Game::Features::UI::Upgrade::Src {

/// One trap's card in the level's card row: the trap's picture, "Level n" and the energy each
/// level costs. It takes presses only while the energy count covers the price (its price turns red
/// below it), and buys the next level, past the authored top too (the trap's moving parts speed
/// up). From the level's start it shows only for an unlocked trap. While the first tutorial is
/// unplayed every level it buys moves the tutorial on.
class UpgradeCard final : public Engine::Component {
public:
    /// Binds the card to a trap's adapter, its press to TryUpgrade, and shows the trap, not yet
    /// usable.
    void Initialize(std::shared_ptr<UpgradeSystem::UpgradableTrapBehaviour> trapBehaviour);
    /// Hides the card and drops its binding: the level has no trap for it.
    void Unbind();
    /// Drops the binding: no level start, no press, no adapter.
    void Dispose();

    /// Usable exactly when `energy` covers the trap's energy price.
    void TryToEnable(int energy);
    /// The press: the next level for energy, or one past the top.
    void TryUpgrade();

    /// The adapter the card buys through; null while unbound.
    UpgradeSystem::UpgradableTrapBehaviour* Adapter() const { return _trapBehaviour.get(); }

    /// The first tutorial the card's purchases move on; none until the tutorial is there.
    void SetTutorialManager(Engine::Serialization::InterfaceRef<UISystem::IUpgradeTutorial> tutorial) {
        _tutorialManager = std::move(tutorial);
    }

    static void Describe(Engine::Serialization::TypeBuilder<UpgradeCard>& type);

protected:
    void OnDestroy() override { Dispose(); }

private:
    /// At the level's start: shown for an unlocked trap, not usable until the first count.
    void Set();
    void ShowLevel();
    void ShowUsable(bool usable);
    void MoveTutorialOn();

    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _buttonImage;
    Engine::Ref<Engine::UI::Image> _trapImage;
    Engine::Ref<Engine::UI::Text> _levelText;
    Engine::Ref<Engine::UI::Text> _priceText;
    Engine::Ref<Engine::UI::RectTransform> _priceGroup;
    Engine::Ref<Engine::UI::Sprite> _defaultSprite;
    Engine::Ref<Engine::UI::Sprite> _disabledSprite;
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::Color _disabledColor{0.961f, 0.329f, 0.290f, 1.0f};

    Engine::Serialization::InterfaceRef<UISystem::IUpgradeTutorial> _tutorialManager;
    std::shared_ptr<UpgradeSystem::UpgradableTrapBehaviour> _trapBehaviour;
    Engine::UI::Connection _click;
};

} // namespace Game::Features::UI::Upgrade::Src
