/*
 * Runs the upgrade screen by rebuilding its bindings instead of patching them. A level load or a
 * gold change calls Rebuild, which cancels earlier waits, clears the three bound flags and starts
 * one task each for the traps, the base and the energy supply. Each task waits a frame and for its
 * managers, makes new adapters, hands them to the cards and raises its flag. A fourth task waits
 * for all three flags before it decides on the red dot. The evolve button needs no adapter and is
 * refreshed at once.
 */
#include "game/Features/UI/Upgrade/UpgradePanel.h"

#include <algorithm>
#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/Main/Utils.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UI/Tabs/ScreenSlide.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

namespace Game::UISystem {

using Main::BusSystem;
using UpgradeSystem::UpgradeManager;

namespace {

// Whether the next level of a gold upgrade can be bought with the gold there is.
template <class Upgradable>
bool CanBuyNextLevel(const Upgradable& upgradable, const CurrencySystem::CoinManager& coins) {
    // Both the maximum test and the price are needed, as they can read different levels. After a
    // win the manager is back at level 0 while the saved index may be at the top of the table: the
    // level is then not maxed, but the price is -1, which must not be compared with the gold.
    const int price = UpgradeManager::GetPrice(upgradable);
    return !UpgradeManager::IsLevelMaxed(upgradable) && price >= 0 && coins.CanAffordGoldCoin(price);
}

} // namespace

void UpgradePanel::Initialize(Features::TrapSystem::Src::TrapManager& trapManager,
                              Features::BaseSystem::Src::BaseManager& baseManager, CurrencySystem::CoinManager& coinManager,
                              Features::EnergySystem::EnergyManager& energyManager) {
    _trapManager = &trapManager;
    _baseManager = &baseManager;
    _coinManager = &coinManager;
    _energyManager = &energyManager;
    // Comes before the placing and the evolve price below, which read the panel's rectangle, the
    // canvas and the database found here.
    FindReferences();
    BusSystem::SendCurrentLevelData.Subscribe(this, &UpgradePanel::OnSendCurrentLevelData);
    BusSystem::ReturnMenu.Subscribe(this, &UpgradePanel::OnReturnMenu);
    BusSystem::HomeOpen.Subscribe(this, &UpgradePanel::OnHomeOpen);
    BusSystem::UpgradeOpen.Subscribe(this, &UpgradePanel::OnUpgradeOpen);
    BusSystem::ShopOpen.Subscribe(this, &UpgradePanel::OnShopOpen);
    BusSystem::LevelStart.Subscribe(this, &UpgradePanel::OnLevelStart);
    BusSystem::GoldChanged.Subscribe(this, &UpgradePanel::OnGoldChanged);
    // The connection is kept so that Dispose can drop it if the first layout has not come yet.
    if (_upgradePanel && _canvasRectTransform)
        _firstLayout = PlaceAtFirstLayout(GetScene().System<Engine::UI::UISystem>(), *_upgradePanel, *_canvasRectTransform,
                                          ScreenColumn::Upgrade);
    DisableEvolveCoin();
}

// Fills only the references that are still empty, so those set in the template win and a second
// call changes nothing already found.
void UpgradePanel::FindReferences() {
    if (!_upgradePanel) _upgradePanel = GetComponent<Engine::UI::RectTransform>();
    if (!_canvasRectTransform) _canvasRectTransform = CanvasRectAbove(GetGameObject());
    const Engine::Scene& scene = GetScene();
    // The level's card row is bound when the scene has one (a scene of the menus alone has none).
    if (!_energyPanel) _energyPanel = scene.FindObjectOfType<::EnergyPanel>(true);
    if (!_db) Main::FillFromScene(scene, _db, "UpgradePanel", "_db");
    if (!_timelineManager) Main::FillFromScene(scene, _timelineManager, "UpgradePanel", "_timelineManager");
    if (!_upgradeRedDot) Main::FillFromScene(scene, _upgradeRedDot, "UpgradePanel", "_upgradeRedDot");
}

void UpgradePanel::Dispose() {
    BusSystem::SendCurrentLevelData.Unsubscribe(this, &UpgradePanel::OnSendCurrentLevelData);
    BusSystem::ReturnMenu.Unsubscribe(this, &UpgradePanel::OnReturnMenu);
    BusSystem::HomeOpen.Unsubscribe(this, &UpgradePanel::OnHomeOpen);
    BusSystem::UpgradeOpen.Unsubscribe(this, &UpgradePanel::OnUpgradeOpen);
    BusSystem::ShopOpen.Unsubscribe(this, &UpgradePanel::OnShopOpen);
    BusSystem::LevelStart.Unsubscribe(this, &UpgradePanel::OnLevelStart);
    BusSystem::GoldChanged.Unsubscribe(this, &UpgradePanel::OnGoldChanged);
    // Follows the unsubscribing, so no event can start new work, and precedes the cards' disposal,
    // so no waiting task binds them again.
    StopPendingWork();
    _firstLayout.Disconnect();
    // The cards may be torn down in the same pass; their memory lasts until the pass ends.
    for (const auto& card : _trapCards)
        if (TrapCard* alive = card.Unchecked()) alive->Dispose();
    if (auto* base = _baseCard.Unchecked()) base->Dispose();
    if (auto* row = _energyPanel.Unchecked()) row->Dispose();
    if (auto* energy = _energyCard.Unchecked()) energy->Dispose();
}

// The waits capture this panel, so they must not outlive it.
void UpgradePanel::OnDestroy() { StopPendingWork(); }

void UpgradePanel::StopPendingWork() {
    _binding.Cancel();
    // A cancelled source stays cancelled, so a fresh one takes its place; otherwise the next
    // Rebuild would hand out tokens that are already cancelled.
    _binding = Engine::CancellationSource();
    _redDot.Cancel();
    _redDot = Engine::CancellationSource();
}

// The level passed in is not read; the rebuild reaches the level's things through the managers.
void UpgradePanel::OnSendCurrentLevelData(LevelSystem::Level*) { Rebuild(); }

void UpgradePanel::OnGoldChanged(int) { Rebuild(); }

// Hiding the panel leaves its subscriptions in place, which is how this event can bring it back.
void UpgradePanel::OnReturnMenu() { SetActiveIfNeeded(GetGameObject(), true); }
void UpgradePanel::OnLevelStart() { SetActiveIfNeeded(GetGameObject(), false); }

void UpgradePanel::OnHomeOpen() {
    // No event tells the panel that a free evolve was granted or used, so it is read again when
    // the tabs open.
    DisableEvolveCoin();
    // The first column is this screen's own place, the second the one being opened.
    SlideScreen(_upgradePanel, _canvasRectTransform, _slideConfig, ScreenColumn::Upgrade, ScreenColumn::Home);
}

void UpgradePanel::OnUpgradeOpen() {
    DisableEvolveCoin();
    SlideScreen(_upgradePanel, _canvasRectTransform, _slideConfig, ScreenColumn::Upgrade, ScreenColumn::Upgrade);
}

void UpgradePanel::OnShopOpen() {
    SlideScreen(_upgradePanel, _canvasRectTransform, _slideConfig, ScreenColumn::Upgrade, ScreenColumn::Shop);
}

void UpgradePanel::Rebuild() {
    // A later rebuild binds what an earlier one still waiting would have bound.
    StopPendingWork();
    // Lowered before the tasks start, so the new red dot check waits for the new adapters and not
    // for flags left by the last binding.
    _trapsBound = _baseBound = _energyBound = false;
    BuildTrapCards(_binding.Token());
    BuildBaseCard(_binding.Token());
    BuildEnergyCard(_binding.Token());
    ShowEvolveLook();
    EvaluateRedDot(_redDot.Token());
}

Engine::Task UpgradePanel::BuildTrapCards(Engine::CancellationToken token) {
    // A purchase reports its lower gold while the adapter's method is still running, and that
    // report leads here. Binding at once could release the last hold on that adapter in the middle
    // of its own call.
    co_await GetTasks().NextFrame(token);
    // The lines after this use the trap list and the energy manager without testing them again.
    co_await GetTasks().WaitUntil([this] { return _trapManager && _trapManager->TrapBehaviour() && _energyManager; }, token);
    const auto& traps = *_trapManager->TrapBehaviour();
    _trapBehaviours.clear();
    // A null trap keeps a null slot, so index i means the same trap for the list, the card and
    // TrapUpgradable.
    for (const auto& trap : traps)
        _trapBehaviours.push_back(trap ? std::make_shared<TrapAdapter>(*trap, *_coinManager, *_energyManager) : nullptr);

    // With five cards and three traps, cards 0 to 2 are bound and shown, while 3 and 4 are
    // disposed and hidden. A null trap in the middle hides its own card only.
    for (std::size_t i = 0; i < _trapCards.size(); ++i) {
        TrapCard* card = _trapCards[i].Get();
        if (!card) continue;
        const bool bound = i < _trapBehaviours.size() && _trapBehaviours[i];
        // A card with no trap of this level lets the last level's trap go and stays out of sight.
        if (bound)
            card->Initialize(*_coinManager, _trapBehaviours[i]);
        else
            card->Dispose();
        SetActiveIfNeeded(card->GetGameObject(), bound);
    }
    if (traps.size() != _trapCards.size())
        Engine::Log::Warning("Upgrade screen: the level has " + std::to_string(traps.size()) + " traps for " +
                             std::to_string(_trapCards.size()) + " trap cards; " +
                             (traps.size() < _trapCards.size() ? "the cards without a trap are hidden."
                                                               : "the traps without a card cannot be unlocked or raised."));
    // The level's card row gets the same adapters as the cards here, so both work on one shared
    // object per trap.
    if (auto* row = _energyPanel.Get()) row->Initialize(_trapBehaviours);
    _trapsBound = true;
}

Engine::Task UpgradePanel::BuildBaseCard(Engine::CancellationToken token) {
    co_await GetTasks().NextFrame(token);
    co_await GetTasks().WaitUntil([this] { return static_cast<bool>(_baseManager); }, token);
    // Kept by the panel even when there is no card, since BaseUpgradable and the red dot check
    // read it.
    _baseBehaviour = std::make_shared<UpgradeSystem::UpgradableBaseBehaviour>(*_baseManager, *_coinManager);
    if (auto* card = _baseCard.Get()) card->Initialize(*_coinManager, _baseBehaviour);
    // Raised with or without a card; otherwise a screen lacking one would leave the red dot check
    // waiting forever.
    _baseBound = true;
}

// Same pattern as the base's card, except that the card also receives the energy manager itself.
Engine::Task UpgradePanel::BuildEnergyCard(Engine::CancellationToken token) {
    co_await GetTasks().NextFrame(token);
    co_await GetTasks().WaitUntil([this] { return static_cast<bool>(_energyManager); }, token);
    _energyBehaviour = std::make_shared<UpgradeSystem::UpgradableEnergyBehaviour>(*_energyManager, *_coinManager);
    if (auto* card = _energyCard.Get()) card->Initialize(*_coinManager, _energyBehaviour, *_energyManager);
    _energyBound = true;
}

// An empty answer means there is no ages' manager, which keeps that case apart from a price of 0.
std::optional<int> UpgradePanel::EvolvePrice() const {
    const TimelineSystem::TimelineManager* ages = _timelineManager.Get();
    return ages ? std::optional<int>(ages->UpgradeToNextPrice()) : std::nullopt;
}

bool UpgradePanel::CanEvolve() const {
    const DB::LocalDB* db = _db.Get();
    // A free evolve is tested first, so it counts whatever the gold is and even when no price can
    // be had.
    if (db && db->GameData() && db->GameData()->FreeSkip) return true;
    const std::optional<int> price = EvolvePrice();
    return price && _coinManager && _coinManager->CanAffordGoldCoin(*price);
}

void UpgradePanel::ShowEvolveLook() {
    if (const std::optional<int> price = EvolvePrice(); price && evolvePrice) {
        Main::Utils::FormatNumber(*price, _priceBuilder);
        evolvePrice->SetText(_priceBuilder);
    }
    const bool open = CanEvolve();
    if (auto* button = evolveButton.Get()) button->SetSprite(open ? evolveOpen.Get() : evolveClosed.Get());
    if (auto* coin = evolveCoin.Get()) coin->SetSprite(open ? coinOpen.Get() : coinClosed.Get());
    // Only ever turns the dot on here. An evolve that is too dear says nothing about the cards, so
    // turning it off is left to EvaluateRedDot, which looks at everything.
    if (open) ShowRedDot(true);
}

Engine::Task UpgradePanel::EvaluateRedDot(Engine::CancellationToken token) {
    co_await GetTasks().NextFrame(token);
    // SomethingToBuy dereferences the base and energy adapters without a null test, so it must not
    // run before all three flags are up.
    co_await GetTasks().WaitUntil([this] { return _trapsBound && _baseBound && _energyBound; }, token);
    ShowRedDot(SomethingToBuy());
}

// Call only after the three bindings are done. The evolve, base and energy supply are asked first,
// and the traps are walked only if none of them can be bought.
bool UpgradePanel::SomethingToBuy() const {
    if (CanEvolve()) return true;
    if (CanBuyNextLevel(*_baseBehaviour, *_coinManager) || CanBuyNextLevel(*_energyBehaviour, *_coinManager)) return true;
    // Only the traps the screen shows a card for.
    const std::size_t shown = std::min(_trapCards.size(), _trapBehaviours.size());
    return std::any_of(_trapBehaviours.begin(), _trapBehaviours.begin() + static_cast<std::ptrdiff_t>(shown), [this](const auto& trap) {
        // Only unlocking counts for a trap, since further levels cost energy, not gold. With five
        // cards and seven traps, the last two are not looked at, so the dot never points to
        // something without a card.
        return trap && !trap->IsUnlocked() && trap->GetPrice() > 0 && _coinManager->CanAffordGoldCoin(trap->GetPrice());
    });
}

void UpgradePanel::ShowRedDot(bool shown) {
    if (auto* dot = _upgradeRedDot.Get()) SetActiveIfNeeded(dot->GetGameObject(), shown);
}

// Shows the price as well as hiding it. The object switched is two parents above the coin image,
// so the coin must keep that depth in the template; with either parent missing, nothing changes.
void UpgradePanel::DisableEvolveCoin() {
    const Engine::UI::Image* coin = evolveCoin.Get();
    const Engine::Transform* pill = coin ? coin->GetTransform().Parent() : nullptr;
    Engine::Transform* group = pill ? pill->Parent() : nullptr;
    if (!group) return;
    const DB::LocalDB* db = _db.Get();
    const bool freeSkip = db && db->GameData() && db->GameData()->FreeSkip;
    SetActiveIfNeeded(group->GetGameObject(), !freeSkip);
}

// CanEvolve is not asked here: it drives the button's look and the dot, while the press goes
// straight to the ages' manager.
void UpgradePanel::EvolveAge() {
    if (auto* ages = _timelineManager.Get()) ages->SkipTimeline();
}

// The panel keeps ownership. The next binding replaces the adapters, so ask again each time
// instead of storing the pointer.
UpgradePanel::TrapAdapter* UpgradePanel::TrapUpgradable(int index) const {
    if (index < 0 || index >= static_cast<int>(_trapBehaviours.size())) return nullptr;
    return _trapBehaviours[static_cast<std::size_t>(index)].get();
}

// The card row, database, ages' manager and red dot are not registered, because FindReferences
// looks them up in the scene.
void UpgradePanel::Describe(Engine::Serialization::TypeBuilder<UpgradePanel>& type) {
    type.Field("_upgradePanel", &UpgradePanel::_upgradePanel);
    type.Field("_canvasRectTransform", &UpgradePanel::_canvasRectTransform);
    type.Field("_slideConfig", &UpgradePanel::_slideConfig);
    type.Field("_trapCards", &UpgradePanel::_trapCards);
    type.Field("_baseCard", &UpgradePanel::_baseCard);
    type.Field("_energyCard", &UpgradePanel::_energyCard);
    type.Field("evolveButton", &UpgradePanel::evolveButton);
    type.Field("evolveOpen", &UpgradePanel::evolveOpen);
    type.Field("evolveClosed", &UpgradePanel::evolveClosed);
    type.Field("evolveCoin", &UpgradePanel::evolveCoin);
    type.Field("coinOpen", &UpgradePanel::coinOpen);
    type.Field("coinClosed", &UpgradePanel::coinClosed);
    type.Field("evolvePrice", &UpgradePanel::evolvePrice);
    type.Method("EvolveAge", &UpgradePanel::EvolveAge);
}

} // namespace Game::UISystem
