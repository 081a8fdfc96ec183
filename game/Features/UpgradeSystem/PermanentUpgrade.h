#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/DB/Local/SaveTogether.h"
#include "game/Features/Main/LevelIndex.h"
#include "game/Features/UpgradeSystem/GoldRefund.h"
#include "game/Features/UpgradeSystem/ProgressSaveCheck.h"
#include "game/Features/UpgradeSystem/UpgradeResult.h"

namespace Game::UpgradeSystem {

/// The rules shared by the things whose level is bought for good with gold between levels (the
/// base, the energy supply, the hero). `Traits` names the manager, its data asset and the asset's
/// per-level table:
///   using Manager, Asset, Stats;
///   static Asset* AssetOf(const Manager&);
///   static const std::map<std::int32_t, Stats>& StatsMap(const Asset&);
///   static constexpr const char* kStatsMapName;
/// The maximum test reads the manager's current level; prices and stats read the adapter's own
/// copy of the saved index, taken when it was built.
template <class Traits>
class PermanentUpgrade {
public:
    using Manager = typename Traits::Manager;
    using Asset = typename Traits::Asset;
    using Stats = typename Traits::Stats;

    /// The manager's own test: its table has no entry for the level after its current one.
    bool IsLevelMaxed() const { return _manager.IsLevelMaxed(); }
    /// The gold price of the level after the saved one, or -1 when the table has none.
    int GetPrice() const {
        const auto above = Main::LevelAbove(_persistentIndex);
        const Stats* next = above ? StatsAt(*above) : nullptr;
        return next ? next->PriceData.GoldCoinPrice : -1;
    }
    /// The asset's name: its document's file name without ".json"; empty before any level data.
    std::string GetName() const {
        const Asset* asset = AssetOf();
        return asset ? std::filesystem::path(asset->AssetPath()).stem().string() : std::string();
    }

    /// The next level for gold: LevelMaxed at the top (or when the next level has no price),
    /// InsufficientCoins when the gold is short (the coin offers popup opens), else the gold is
    /// paid and the saved index, this copy and the manager's level rise by one together, and the
    /// raised index and the record with its lower gold are saved as one change. Error when that
    /// change could not be saved: the gold is given back and the levels stay.
    bool TryUpgrade(UpgradeResult& upgradeResult) {
        const int price = GetPrice();
        if (IsAtTop() || price < 0) return Report(upgradeResult, UpgradeResult::LevelMaxed);
        if (!_coinManager.TryBuyWithGoldCoins(price)) return Report(upgradeResult, UpgradeResult::InsufficientCoins);
        // Saved apart, a crash between the two would leave the level bought and the gold unspent.
        DB::SaveTogether purchase;
        Asset& asset = *AssetOf();
        const Levels before = Raise(asset);
        if (!LandPurchase(purchase, asset, _coinManager, "The upgrade")) {
            Restore(asset, before);
            RefundGold(_coinManager, price);
            return Report(upgradeResult, UpgradeResult::Error);
        }
        return Report(upgradeResult, UpgradeResult::Success);
    }

protected:
    /// Keeps both and copies the asset's saved index; the manager is not touched. The level load
    /// put the manager at that index already, and a mid-level rebuild must not undo what the level
    /// changed since (a base's damage, say).
    PermanentUpgrade(Manager& manager, CurrencySystem::CoinManager& coinManager)
        : _manager(manager), _coinManager(coinManager) {
        if (const Asset* asset = AssetOf()) _persistentIndex = asset->PersistentIndexInProperties;
    }

    /// Whether the manager's current level is 0.
    bool IsLevel0() const { return _manager.Level() == 0; }

    /// The next level free of charge (a developer cheat): LevelMaxed at the top, Error when the
    /// raised index could not be saved (undone), else Success.
    bool ForcedUpgrade(UpgradeResult& upgradeResult) {
        if (IsAtTop()) return Report(upgradeResult, UpgradeResult::LevelMaxed);
        Asset& asset = *AssetOf();
        if (!KeepIfSaved(asset, "The forced upgrade", Raise(asset))) return Report(upgradeResult, UpgradeResult::Error);
        return Report(upgradeResult, UpgradeResult::Success);
    }

    /// The level below free of charge (a developer cheat): Error at level 0 or when the lowered
    /// index could not be saved (undone), else Success.
    bool ForcedDowngrade(UpgradeResult& upgradeResult) {
        Asset* asset = AssetOf();
        // A saved index already at 0 would be saved below the table.
        if (!asset || _manager.Level() <= 0 || asset->PersistentIndexInProperties <= 0)
            return Report(upgradeResult, UpgradeResult::Error);
        const Levels before = LevelsOf(*asset);
        --asset->PersistentIndexInProperties;
        _persistentIndex = Main::LevelBelow(_persistentIndex).value_or(_persistentIndex);
        _manager.LevelDown();
        if (!KeepIfSaved(*asset, "The forced downgrade", before)) return Report(upgradeResult, UpgradeResult::Error);
        return Report(upgradeResult, UpgradeResult::Success);
    }

    /// The stats at the saved index; an error is logged and null answered when the table lacks it.
    const Stats* CurrentStats() const {
        const Stats* stats = StatsAt(_persistentIndex);
        if (!stats && AssetOf())
            Engine::Log::Error(AssetOf()->AssetPath() + ": " + Traits::kStatsMapName + " has no level " +
                               std::to_string(_persistentIndex) + "; its stats read as 0.");
        return stats;
    }

    Asset* AssetOf() const { return Traits::AssetOf(_manager); }

private:
    /// The three numbers a change moves, as they stood before it.
    struct Levels {
        std::int32_t saved;
        std::int32_t copy;
        int manager;
    };
    Levels LevelsOf(const Asset& asset) const { return {asset.PersistentIndexInProperties, _persistentIndex, _manager.Level()}; }

    const Stats* StatsAt(std::int32_t index) const {
        const Asset* asset = AssetOf();
        if (!asset) return nullptr;
        const auto& table = Traits::StatsMap(*asset);
        const auto found = table.find(index);
        return found == table.end() ? nullptr : &found->second;
    }

    /// The manager is at its top, or the saved index has no level above it in the table (as after
    /// a win, which puts the manager back to level 0 while the saved index stays).
    bool IsAtTop() const {
        const Asset* asset = AssetOf();
        return !asset || _manager.IsLevelMaxed() || Main::IsTopLevel(Traits::StatsMap(*asset), asset->PersistentIndexInProperties);
    }

    /// Raises the saved index, this copy and the manager's level (which saves); answers the three
    /// as they were. Below the top only: IsAtTop is asked first.
    Levels Raise(Asset& asset) {
        const Levels before = LevelsOf(asset);
        ++asset.PersistentIndexInProperties;
        _persistentIndex = Main::LevelAbove(_persistentIndex).value_or(_persistentIndex);
        _manager.LevelUp();
        return before;
    }

    /// Puts the three numbers back to `before` (setting the manager's level saves the old index again).
    void Restore(Asset& asset, const Levels& before) {
        asset.PersistentIndexInProperties = before.saved;
        _persistentIndex = before.copy;
        _manager.SetLevel(before.manager);
    }

    /// Whether the changed index reached the progress file; if not, all three numbers go back to `before`.
    bool KeepIfSaved(Asset& asset, const char* change, const Levels& before) {
        if (ConfirmProgressSaved(asset, change)) return true;
        Restore(asset, before);
        return false;
    }

    Manager& _manager;
    CurrencySystem::CoinManager& _coinManager;
    // The saved index when the adapter was built, moved with every change it makes; prices and
    // stats are read from it.
    std::int32_t _persistentIndex = 0;
};

} // namespace Game::UpgradeSystem
