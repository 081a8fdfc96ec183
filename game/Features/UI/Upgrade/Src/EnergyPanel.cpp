#include "game/Features/UI/Upgrade/Src/EnergyPanel.h"

#include <string>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"
#include "game/Features/Main/SceneReferences.h"

void EnergyPanel::Initialize(const std::vector<std::shared_ptr<Upgradable>>& trapBehaviours) {
    for (std::size_t i = 0; i < _upgradeCards.size(); ++i) {
        UpgradeCard* card = _upgradeCards[i].Get();
        if (!card) continue;
        if (i < trapBehaviours.size() && trapBehaviours[i])
            card->Initialize(trapBehaviours[i]);
        else
            card->Unbind();
    }
    // Bound anew in a running level (a gold change), the cards stay as usable as the count makes them.
    if (const auto* energy = _energyManager.Get()) OnEnergyCountChanged(energy->EnergyAmount());
}

void EnergyPanel::Dispose() {
    // The cards may be torn down in the same pass; their memory lasts until the pass ends.
    for (const auto& card : _upgradeCards)
        if (UpgradeCard* alive = card.Unchecked()) alive->Dispose();
}

void EnergyPanel::Awake() {
    _fillAmountId = Engine::Shader::PropertyToID("_FillAmount");
    if (auto* fill = _fillImage.Get()) {
        const Engine::Material* authored = fill->GetMaterial();
        // Its own copy, so that filling this bar moves no other image drawn with the material.
        if (authored) {
            _fillMaterial = authored->Clone();
        } else {
            // A new fill starts where the image was authored, not at the shader's full bar.
            _fillMaterial = Engine::Material::Create(Engine::ShaderNames::kUIFill);
            _fillMaterial->SetFloat(_fillAmountId, fill->FillAmount());
        }
        _fillMaterial->SetName("RUNTIMETEST");
        fill->SetMaterial(_fillMaterial.get());
    }
    if (!_energyManager) Game::Main::FillFromScene(GetScene(), _energyManager, "EnergyPanel", "_energyManager");
    if (auto* energy = _energyManager.Get()) {
        energy->FillEnergy.Subscribe(this, &EnergyPanel::OnFillEnergy);
        energy->PropagateEnergyCount.Subscribe(this, &EnergyPanel::OnEnergyCountChanged);
    }
}

void EnergyPanel::OnDestroy() {
    // The supply may be torn down in the same pass; its memory lasts until the pass ends.
    if (auto* energy = _energyManager.Unchecked()) {
        energy->FillEnergy.Unsubscribe(this, &EnergyPanel::OnFillEnergy);
        energy->PropagateEnergyCount.Unsubscribe(this, &EnergyPanel::OnEnergyCountChanged);
    }
    // A card that never showed never woke, so its own end would leave its level-start handler behind.
    Dispose();
}

void EnergyPanel::OnFillEnergy(float fill) {
    if (!_fillMaterial) return;
    _fillMaterial->SetFloat(_fillAmountId, fill);
    if (auto* image = _fillImage.Get()) image->SetMaterialDirty();
}

void EnergyPanel::OnEnergyCountChanged(int count) {
    if (auto* text = _energyCountText.Get()) text->SetText(std::to_string(count));
    for (const auto& card : _upgradeCards)
        if (UpgradeCard* alive = card.Get()) alive->TryToEnable(count);
}

void EnergyPanel::Describe(Engine::Serialization::TypeBuilder<EnergyPanel>& type) {
    type.Field("_fillImage", &EnergyPanel::_fillImage);
    type.Field("_energyCountText", &EnergyPanel::_energyCountText);
    type.Field("_upgradeCards", &EnergyPanel::_upgradeCards);
}
