#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/serialization/InterfaceRef.h"
#include "game/Features/CurrencySystem/ICoinLabel.h"
#include "game/Features/CurrencySystem/ICoinOffersPopup.h"
#include "game/Features/DB/Local/CoinMultiplierType.h"
#include "game/Features/DB/Local/GameData.h"

namespace Game::CurrencySystem {

/// The one place where the gem, gold and silver balances of the player record change. Answers the
/// afford tests, performs the buys, additions and removals, applies the permanent coin
/// multiplier, keeps the coins collected in the level being played and banks them into gold.
/// After each change it raises the currency's change event, then refreshes its top-bar label.
/// It saves only when asked (SaveRecord): callers save the record when they need to. Balances are
/// not bounded below; an addition that would pass the 32-bit range stops at its end.
class CoinManager {
public:
    using LabelRef = Engine::Serialization::InterfaceRef<ICoinLabel>;
    using PopupRef = Engine::Serialization::InterfaceRef<ICoinOffersPopup>;

    /// A label or the popup that is unset or gone is skipped. `gameData` must outlive the manager.
    CoinManager(LabelRef gemsLabel, LabelRef goldCoinLabel, LabelRef silverCoinLabel, PopupRef iapCoinOffersPopup,
                DB::GameData& gameData);
    // One manager per run: others hold it by address.
    CoinManager(const CoinManager&) = delete;
    CoinManager& operator=(const CoinManager&) = delete;

    /// Shows the three balances on their labels without animation; raises nothing.
    void Initialize();

    bool CanAffordGems(int amount) const { return _gameData.Gems >= amount; }
    bool CanAffordGoldCoin(int amount) const { return _gameData.GoldCoins >= amount; }
    bool CanAffordSilverCoin(int amount) const { return _gameData.SilverCoins >= amount; }

    /// Removes `amount` gems when there are that many; false changes nothing.
    bool TryBuyWithGems(int amount);
    /// Removes `amount` gold when there is that much; otherwise opens the coin offers popup with
    /// the shortfall and answers false with the balance unchanged.
    bool TryBuyWithGoldCoins(int amount);
    /// Removes `amount` silver when there is that much; false changes nothing and shows nothing.
    bool TryBuyWithSilverCoins(int amount);

    /// Gems are never multiplied.
    void AddGems(int amount);
    /// Adds `amount` × the coin multiplier's factor.
    void AddGoldCoins(int amount);
    /// Adds `amount` × the coin multiplier's factor.
    void AddSilverCoins(int amount);
    /// A purchase grant: the balance rises at once, the gold label counts up after a pause and
    /// GoldChanged is raised when that count ends (at once when there is no gold label).
    void AddGoldCoins_WithoutMultiplier(int amount);
    /// Adds `amount` gold with no label update and no event.
    void AddGoldCoins_WithoutUIUpdate_WithoutMultiplier(int amount);
    /// Adds `amount` × the factor to the level's collected coins and raises CollectedCoinsChanged.
    void AddTemporaryCoins(int amount);
    /// Banks the collected coins × `multiplier` (fraction dropped) into gold and clears them.
    void ConvertCoinsTemporaryToPermanent(float multiplier);
    /// Sets the collected coins back to `amount`, dropping what was collected since unbanked (an
    /// abandoned attempt's), and raises CollectedCoinsChanged.
    void ResetTemporaryCoins(int amount);

    void RemoveGems(int amount);
    void RemoveGoldCoins(int amount);
    void RemoveSilverCoins(int amount);

    /// Raises GoldChanged with `goldCoins` and shows it on the gold label; the balance is not read.
    void UpdateGoldCoinsLabel(int goldCoins);
    /// Shows the gold balance on its label, animated; raises nothing.
    void UpdateUi();

    /// Sets the record's coin multiplier; no save, no event.
    void SetMultiplier(DB::CoinMultiplierType multiplierType) { _gameData.CoinMultiplierType = multiplierType; }
    DB::CoinMultiplierType Multiplier() const { return _gameData.CoinMultiplierType; }

    DB::GameData& GameData() { return _gameData; }

    /// How the record is saved (start-up gives LocalDB's save); it answers whether the save landed.
    void SetRecordSaver(std::function<bool()> saveRecord) { _saveRecord = std::move(saveRecord); }
    /// Saves the record through the saver and answers whether that landed. Without a saver the
    /// record has no file to go to (a scene built in code), and there is nothing to do: true.
    bool SaveRecord() const { return !_saveRecord || _saveRecord(); }
    /// Coins collected since the last banking, multiplier already applied.
    int TemporaryCoins() const { return _tempCoins; }

    /// Nothing to release: the manager subscribes to nothing.
    void Dispose() {}

private:
    // The factor of multiplied additions (1, 2 or 3); none when the stored multiplier is not a
    // known one, which is logged.
    std::optional<std::int64_t> MultiplierFactor() const;

    void RefreshGems();
    void RefreshGold();
    void RefreshSilver();

    LabelRef _gemsLabel;
    LabelRef _goldCoinLabel;
    LabelRef _silverCoinLabel;
    DB::GameData& _gameData;
    PopupRef _iapCoinOffersPopup;
    std::int32_t _tempCoins = 0;
    std::function<bool()> _saveRecord;
    // Held only here: a label's count that ends after the manager is gone finds it expired.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

} // namespace Game::CurrencySystem
