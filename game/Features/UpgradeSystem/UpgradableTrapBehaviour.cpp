/*
 * Sells a trap's unlock for gold and its in-level levels for energy. The queries and purchases
 * reach the asset through the trap reference, looked up anew on each call, so a trap that has gone
 * yields fallback values instead of stale data. An unlock changes the asset, saves it together
 * with the gold record, and puts both back if that save does not land. Energy upgrades change the
 * live trap and leave the asset untouched.
 */
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/Features/DB/Local/SaveTogether.h"
#include "game/Features/Main/LevelIndex.h"
#include "game/Features/UpgradeSystem/GoldRefund.h"
#include "game/Features/UpgradeSystem/ProgressSaveCheck.h"

namespace Game::UpgradeSystem {

using Features::TrapSystem::Src::TrapDataScriptableObject;

UpgradableTrapBehaviour::UpgradableTrapBehaviour(TrapBehaviour& trapBehaviour, CurrencySystem::CoinManager& coinManager,
                                                 Features::EnergySystem::EnergyManager& energyManager)
    : _trapBehaviour(&trapBehaviour), _coinManager(coinManager), _energyManager(energyManager) {
    // With no data the index keeps its initial -1, the same value a locked trap gets whatever
    // index its asset holds.
    if (const TrapDataScriptableObject* data = Data()) _persistentIndex = data->Unlocked ? data->PersistentIndexInProperties : -1;
}

TrapDataScriptableObject* UpgradableTrapBehaviour::Data() const {
    const TrapBehaviour* trap = Trap();
    return trap ? trap->TrapData() : nullptr;
}

int UpgradableTrapBehaviour::Level() const {
    const TrapBehaviour* trap = Trap();
    return trap ? trap->Level() : 0;
}

bool UpgradableTrapBehaviour::IsUnlocked() const {
    const TrapDataScriptableObject* data = Data();
    return data && data->Unlocked;
}

// A missing trap counts as maxed here, yet TryUpgrade answers Error for it because it tests the
// data first.
bool UpgradableTrapBehaviour::IsLevelMaxed() const {
    const TrapBehaviour* trap = Trap();
    return !trap || trap->IsLevelMaxed();
}

int UpgradableTrapBehaviour::GetPrice() const {
    const TrapDataScriptableObject* data = Data();
    return data ? data->UnlockPrice : -1;
}

int UpgradableTrapBehaviour::GetEnergy() const {
    const TrapDataScriptableObject* data = Data();
    return data ? data->EnergyPrice : -1;
}

std::string UpgradableTrapBehaviour::GetName() const {
    const TrapDataScriptableObject* data = Data();
    return data ? data->Name : std::string();
}

Engine::UI::Sprite* UpgradableTrapBehaviour::GetImage() const {
    const TrapDataScriptableObject* data = Data();
    return data ? data->Image.Get() : nullptr;
}

// Looks at gold alone, so an unlocked trap can also answer true; TryUnlock is what refuses it.
bool UpgradableTrapBehaviour::CanUnlock() const {
    const TrapDataScriptableObject* data = Data();
    return data && _coinManager.CanAffordGoldCoin(data->UnlockPrice);
}

bool UpgradableTrapBehaviour::TryUnlock(UpgradeResult& upgradeResult) {
    TrapDataScriptableObject* data = Data();
    // Buying an unlocked trap again would take the gold and give nothing.
    if (!data || data->Unlocked) return Report(upgradeResult, UpgradeResult::Error);
    const int price = data->UnlockPrice;
    if (!_coinManager.TryBuyWithGoldCoins(price)) return Report(upgradeResult, UpgradeResult::InsufficientCoins);

    // Kept for the rollback: with a saved index of 2 and a price of 300, a failed save puts back 2
    // and the locked flag, then refunds 300.
    const std::int32_t savedIndex = data->PersistentIndexInProperties;
    data->PersistentIndexInProperties = 0;
    data->Unlocked = true;
    // Saved before the trap is shown, so that an unlock the disk did not take shows nothing; the
    // gold it cost lands with it, or neither does.
    DB::SaveTogether purchase;
    // The group above must already exist here, so that this write joins it and waits for the
    // commit in LandPurchase.
    data->SaveData();
    if (!LandPurchase(purchase, *data, _coinManager, "The unlock")) {
        data->PersistentIndexInProperties = savedIndex;
        data->Unlocked = false;
        RefundGold(_coinManager, price);
        return Report(upgradeResult, UpgradeResult::Error);
    }
    // Moved after the purchase has landed, so the rollback has no adapter state to restore; where
    // no level lies above, the index stays.
    _persistentIndex = Main::LevelAbove(_persistentIndex).value_or(_persistentIndex);
    if (TrapBehaviour* trap = Trap()) trap->GetGameObject().SetActive(true);
    return Report(upgradeResult, UpgradeResult::Success);
}

bool UpgradableTrapBehaviour::TryUpgrade(UpgradeResult& upgradeResult) {
    TrapBehaviour* trap = Trap();
    const TrapDataScriptableObject* data = Data();
    if (!data) return Report(upgradeResult, UpgradeResult::Error);
    // Tested before the energy is spent, so a maxed trap costs nothing. Non-null data implies a
    // live trap, hence no separate null test.
    if (trap->IsLevelMaxed()) return Report(upgradeResult, UpgradeResult::LevelMaxed);
    if (!_energyManager.TryBuy(data->EnergyPrice)) return Report(upgradeResult, UpgradeResult::InsufficientEnergy);
    trap->LevelUp();
    return Report(upgradeResult, UpgradeResult::Success);
}

bool UpgradableTrapBehaviour::ForceUpgrade(UpgradeResult& upgradeResult) {
    TrapBehaviour* trap = Trap();
    const TrapDataScriptableObject* data = Data();
    if (!data) return Report(upgradeResult, UpgradeResult::Error);
    if (!_energyManager.TryBuy(data->EnergyPrice)) return Report(upgradeResult, UpgradeResult::InsufficientEnergy);
    trap->UnlimitedLevelUp();
    return Report(upgradeResult, UpgradeResult::Success);
}

void UpgradableTrapBehaviour::ForceUpgrade() {
    if (TrapBehaviour* trap = Trap()) trap->UnlimitedLevelUp();
}

} // namespace Game::UpgradeSystem
