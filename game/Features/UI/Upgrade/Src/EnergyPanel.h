#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/UI/Upgrade/Src/UpgradeCard.h"
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"

/// The level's energy bar and its card row. The bar fills toward the next unit through a fill
/// material of its own, the count shows the units there are, and every count tells each card
/// whether it is usable. It listens to the energy supply from its first activation until it is
/// destroyed.
class EnergyPanel final : public Engine::Component {
public:
    using UpgradeCard = Game::Features::UI::Upgrade::Src::UpgradeCard;
    using Upgradable = Game::UpgradeSystem::UpgradableTrapBehaviour;

    /// Binds card i to trap i of the level; cards past the level's traps are hidden and unbound.
    /// The cards then show the count there is now.
    void Initialize(const std::vector<std::shared_ptr<Upgradable>>& trapBehaviours);
    /// Unbinds every card.
    void Dispose();

    const std::vector<Engine::Ref<UpgradeCard>>& Cards() const { return _upgradeCards; }
    /// The bar's own fill material; null before the first activation.
    Engine::Material* FillMaterial() const { return _fillMaterial.get(); }

    static void Describe(Engine::Serialization::TypeBuilder<EnergyPanel>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFillEnergy(float fill);
    void OnEnergyCountChanged(int count);

    Engine::Ref<Engine::UI::Image> _fillImage;
    Engine::Ref<Engine::UI::Text> _energyCountText;
    std::vector<Engine::Ref<UpgradeCard>> _upgradeCards;
    Engine::Ref<Game::Features::EnergySystem::EnergyManager> _energyManager; // found in the scene
    std::unique_ptr<Engine::Material> _fillMaterial;
    int _fillAmountId = 0;
};
