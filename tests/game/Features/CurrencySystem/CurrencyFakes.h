#pragma once
// Stand-ins for the interface pieces the currency model drives, writing every call into one
// journal together with the hub's balance events, so tests can read what happened and in what order.
#include "engine/core/Component.h"
#include "game/Features/CurrencySystem/ICoinLabel.h"
#include "game/Features/CurrencySystem/ICoinOffersPopup.h"
#include "game/Features/Main/BusSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace CurrencyTesting {

using Journal = std::vector<std::string>;

/// A label that notes "<name> <amount>" (with " pop" when animated) and keeps the last count's
/// completion so a test can end the count.
class FakeCoinLabel : public Engine::Component, public Game::CurrencySystem::ICoinLabel {
public:
    void Use(Journal& journal, std::string name) {
        _journal = &journal;
        _name = std::move(name);
    }
    void UpdateText(int amount, bool canAnimate) override {
        _journal->push_back(_name + " " + std::to_string(amount) + (canAnimate ? " pop" : ""));
    }
    void UpdateTextTween(int current, int target, bool canAnimate, float delay, std::function<void()> onCompleteKill) override {
        _journal->push_back(_name + " count " + std::to_string(current) + "->" + std::to_string(target) +
                            (canAnimate ? " pop" : "") + " after " + std::to_string(delay));
        countEnd = std::move(onCompleteKill);
    }
    std::function<void()> countEnd;

private:
    Journal* _journal = nullptr;
    std::string _name;
};

/// A coin offers popup that notes "offers missing <n>" and "offers open".
class FakeCoinOffersPopup : public Engine::Component, public Game::CurrencySystem::ICoinOffersPopup {
public:
    void Use(Journal& journal) { _journal = &journal; }
    void SetMissingAmount(int amount) override { _journal->push_back("offers missing " + std::to_string(amount)); }
    void Open() override { _journal->push_back("offers open"); }

private:
    Journal* _journal = nullptr;
};

/// Notes the hub's four balance events as "<Event> <value>" while it lives.
class BalanceEvents {
public:
    explicit BalanceEvents(Journal& journal) : _journal(journal) {
        using Game::Main::BusSystem;
        BusSystem::GemsChanged.Subscribe(this, &BalanceEvents::OnGems);
        BusSystem::GoldChanged.Subscribe(this, &BalanceEvents::OnGold);
        BusSystem::SilverChanged.Subscribe(this, &BalanceEvents::OnSilver);
        BusSystem::CollectedCoinsChanged.Subscribe(this, &BalanceEvents::OnCollected);
    }
    ~BalanceEvents() {
        using Game::Main::BusSystem;
        BusSystem::GemsChanged.Unsubscribe(this, &BalanceEvents::OnGems);
        BusSystem::GoldChanged.Unsubscribe(this, &BalanceEvents::OnGold);
        BusSystem::SilverChanged.Unsubscribe(this, &BalanceEvents::OnSilver);
        BusSystem::CollectedCoinsChanged.Unsubscribe(this, &BalanceEvents::OnCollected);
    }
    BalanceEvents(const BalanceEvents&) = delete;
    BalanceEvents& operator=(const BalanceEvents&) = delete;

private:
    void OnGems(int value) { _journal.push_back("GemsChanged " + std::to_string(value)); }
    void OnGold(int value) { _journal.push_back("GoldChanged " + std::to_string(value)); }
    void OnSilver(int value) { _journal.push_back("SilverChanged " + std::to_string(value)); }
    void OnCollected(int value) { _journal.push_back("CollectedCoinsChanged " + std::to_string(value)); }

    Journal& _journal;
};

} // namespace CurrencyTesting
