/*
 * Changes the player record's balances through one clamped addition; a removal adds the negated
 * amount. The usual change writes the record first, then raises the event, then refreshes the
 * label. Purchase grants and silent additions leave that path after the write. Multiplied
 * additions read their factor from the record each time and do nothing when it is unknown.
 * Collected coins are held outside the record until they are banked into gold.
 */
#include "game/Features/CurrencySystem/CoinManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::CurrencySystem {

using Game::Main::BusSystem;

namespace {

// How long a purchase grant keeps the old gold on the label before counting up, in seconds.
constexpr float kGrantCountDelay = 2.35f;

// Stops a sum at the ends of the 32-bit range rather than wrapping (or being undefined).
std::int32_t Clamped(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}

// The 64-bit amount widens the sum, so it is clamped before it is narrowed: 2147483647 plus 10
// stays 2147483647.
void Add(std::int32_t& balance, std::int64_t amount) { balance = Clamped(balance + amount); }

// Truncates toward zero like an integer conversion, stopping at the range's ends.
std::int64_t Truncated(float value) {
    // Converting NaN to an integer is undefined, and the range limits below would not give a
    // meaningful amount for it, so it counts as zero.
    if (std::isnan(value)) return 0;
    // The margin also lets Add put a 32-bit balance on top without overflowing 64 bits.
    constexpr float limit = 4.0e18f; // well inside the 64-bit range
    return static_cast<std::int64_t>(std::fmax(-limit, std::fmin(limit, std::trunc(value))));
}

void Show(const CoinManager::LabelRef& label, int amount, bool canAnimate) {
    if (label) label->UpdateText(amount, canAnimate);
}

} // namespace

CoinManager::CoinManager(LabelRef gemsLabel, LabelRef goldCoinLabel, LabelRef silverCoinLabel,
                         PopupRef iapCoinOffersPopup, DB::GameData& gameData)
    : _gemsLabel(std::move(gemsLabel)),
      _goldCoinLabel(std::move(goldCoinLabel)),
      _silverCoinLabel(std::move(silverCoinLabel)),
      _gameData(gameData),
      _iapCoinOffersPopup(std::move(iapCoinOffersPopup)) {}

void CoinManager::Initialize() {
    Show(_gemsLabel, _gameData.Gems, false);
    Show(_goldCoinLabel, _gameData.GoldCoins, false);
    Show(_silverCoinLabel, _gameData.SilverCoins, false);
}

bool CoinManager::TryBuyWithGems(int amount) {
    if (_gameData.Gems < amount) return false;
    RemoveGems(amount);
    return true;
}

bool CoinManager::TryBuyWithGoldCoins(int amount) {
    const std::int32_t gold = _gameData.GoldCoins;
    if (gold < amount) {
        if (_iapCoinOffersPopup) {
            // The shortfall for a price of 500 with 120 gold is 380. It is worked out in 64 bits
            // because a negative balance could push it past the 32-bit range.
            _iapCoinOffersPopup->SetMissingAmount(Clamped(std::int64_t{amount} - gold));
            _iapCoinOffersPopup->Open();
        }
        return false;
    }
    RemoveGoldCoins(amount);
    return true;
}

bool CoinManager::TryBuyWithSilverCoins(int amount) {
    if (_gameData.SilverCoins < amount) return false;
    RemoveSilverCoins(amount);
    return true;
}

void CoinManager::AddGems(int amount) {
    Add(_gameData.Gems, amount);
    RefreshGems();
}

void CoinManager::AddGoldCoins(int amount) {
    const auto factor = MultiplierFactor();
    if (!factor) return;
    // The factor is 64-bit, so the product cannot overflow before Add clamps it; 50 coins under
    // Triple add 150.
    Add(_gameData.GoldCoins, amount * *factor);
    RefreshGold();
}

void CoinManager::AddSilverCoins(int amount) {
    const auto factor = MultiplierFactor();
    if (!factor) return;
    Add(_gameData.SilverCoins, amount * *factor);
    RefreshSilver();
}

void CoinManager::AddGoldCoins_WithoutMultiplier(int amount) {
    const std::int32_t gold = _gameData.GoldCoins;
    Add(_gameData.GoldCoins, amount);
    // Besides a zero amount, this catches a balance already held at the end of its range.
    if (_gameData.GoldCoins == gold) return; // nothing to count, nothing to tell
    if (!_goldCoinLabel) {
        // Without a label there is no count to wait for: listeners hear of the grant at once.
        BusSystem::CallGoldChanged(_gameData.GoldCoins);
        return;
    }
    // Listeners hear of the grant when the label's count ends, with the balance of that moment.
    auto onCountEnd = [this, lifetime = std::weak_ptr<const bool>(_lifetime)] {
        // The label may run this after the manager is destroyed, so the weak pointer is tested
        // before any member is touched. Being weak, it does not itself keep _lifetime alive.
        if (!lifetime.expired()) BusSystem::CallGoldChanged(_gameData.GoldCoins);
    };
    // The count starts from the balance saved before Add, because the record already holds the new
    // one.
    _goldCoinLabel->UpdateTextTween(gold, _gameData.GoldCoins, true, kGrantCountDelay, std::move(onCountEnd));
}

void CoinManager::AddGoldCoins_WithoutUIUpdate_WithoutMultiplier(int amount) { Add(_gameData.GoldCoins, amount); }

void CoinManager::AddTemporaryCoins(int amount) {
    const auto factor = MultiplierFactor();
    if (!factor) return;
    Add(_tempCoins, amount * *factor);
    BusSystem::CallCollectedCoinsChanged(_tempCoins);
}

void CoinManager::ConvertCoinsTemporaryToPermanent(float multiplier) {
    // The coin multiplier is not applied again, since AddTemporaryCoins already did so. With 25
    // collected coins and a multiplier of 1.5, the 37.5 is cut to 37.
    Add(_gameData.GoldCoins, Truncated(static_cast<float>(_tempCoins) * multiplier));
    // Clearing after the banking keeps a second call from paying the same coins again; no
    // CollectedCoinsChanged is raised here.
    _tempCoins = 0;
    RefreshGold();
}

void CoinManager::ResetTemporaryCoins(int amount) {
    _tempCoins = amount;
    BusSystem::CallCollectedCoinsChanged(_tempCoins);
}

void CoinManager::RemoveGems(int amount) {
    // Widening before negating matters: the lowest 32-bit value has no positive 32-bit
    // counterpart.
    Add(_gameData.Gems, -std::int64_t{amount});
    RefreshGems();
}

void CoinManager::RemoveGoldCoins(int amount) {
    Add(_gameData.GoldCoins, -std::int64_t{amount});
    RefreshGold();
}

void CoinManager::RemoveSilverCoins(int amount) {
    Add(_gameData.SilverCoins, -std::int64_t{amount});
    RefreshSilver();
}

void CoinManager::UpdateGoldCoinsLabel(int goldCoins) {
    BusSystem::CallGoldChanged(goldCoins);
    Show(_goldCoinLabel, goldCoins, true);
}

void CoinManager::UpdateUi() { Show(_goldCoinLabel, _gameData.GoldCoins, true); }

std::optional<std::int64_t> CoinManager::MultiplierFactor() const {
    const auto stored = static_cast<std::int32_t>(_gameData.CoinMultiplierType);
    switch (_gameData.CoinMultiplierType) {
    case DB::CoinMultiplierType::None:
    case DB::CoinMultiplierType::Double:
    case DB::CoinMultiplierType::Triple:
        // The stored values run one below their factors, so Double, stored as 1, gives 2.
        // Reordering the enumerators would change what is paid.
        return std::int64_t{stored} + 1;
    }
    Engine::Log::Error("Coins: the coin multiplier " + std::to_string(stored) +
                       " is not None, Double or Triple; no coins were added.");
    // Answering none rather than a factor of 1 makes the callers return before they change a
    // balance or raise an event.
    return std::nullopt;
}

void CoinManager::RefreshGems() {
    BusSystem::CallGemsChanged(_gameData.Gems);
    Show(_gemsLabel, _gameData.Gems, true);
}

void CoinManager::RefreshGold() {
    BusSystem::CallGoldChanged(_gameData.GoldCoins);
    // The balance is read afresh here, so if a listener changes it during the event, the label
    // gets the later figure.
    Show(_goldCoinLabel, _gameData.GoldCoins, true);
}

void CoinManager::RefreshSilver() {
    BusSystem::CallSilverChanged(_gameData.SilverCoins);
    Show(_silverCoinLabel, _gameData.SilverCoins, true);
}

} // namespace Game::CurrencySystem
