/*
 * Moves the player from one age to the next and keeps the ages view in step with the shared player
 * record. No evolve can happen until Initialize has stored that record; it also subscribes three
 * handlers to the bus, which Dispose removes again. The evolve button runs SkipTimeline, which
 * settles the price, and then Skip, which advances and resets the record, saves it, asks for the
 * level load and redraws the pictures and price.
 */
#include "game/Features/TimelineSystem/TimelineManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"
#include "game/Features/CurrencySystem/ICoinOffersPopup.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/Animations/PopupAnimationUtility.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::TimelineSystem {

using Main::BusSystem;

const Timeline* TimelineManager::AgeAt(int index) const {
    // Callers rely on null for an index out of range: UpdateIcons asks for the age after the
    // current one, which does not exist at the last age.
    if (index < 0 || index >= static_cast<int>(_timelines.size())) return nullptr;
    return _timelines[static_cast<std::size_t>(index)].Get();
}

int TimelineManager::UpgradeToNextPrice() const {
    const Timeline* age = _gameData ? AgeAt(_gameData->CurrentTimeline) : nullptr;
    return age ? age->UpgradeToNextPrice() : 0;
}

void TimelineManager::FindReferences() {
    const Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _db, "TimelineManager", "_db");
    Main::FillFromScene(scene, _coinSystemBehaviour, "TimelineManager", "_coinSystemBehaviour");
    if (auto* popup = timelinePopup.Get()) popup->FindReferences();
}

void TimelineManager::Initialize(std::shared_ptr<DB::GameData> gameData) {
    _gameData = std::move(gameData);
    if (_gameData) UpdateIcons(*_gameData);
    BusSystem::ShowTimeline.Subscribe(this, &TimelineManager::OnShowTimeline);
    BusSystem::LevelWin.Subscribe(this, &TimelineManager::EnableFreeSkip);
    BusSystem::SendTimelineData.Subscribe(this, &TimelineManager::OnSendTimelineData);
    if (auto* popup = timelinePopup.Get()) popup->Subscribe();
}

void TimelineManager::Dispose() {
    BusSystem::ShowTimeline.Unsubscribe(this, &TimelineManager::OnShowTimeline);
    BusSystem::LevelWin.Unsubscribe(this, &TimelineManager::EnableFreeSkip);
    BusSystem::SendTimelineData.Unsubscribe(this, &TimelineManager::OnSendTimelineData);
    if (auto* popup = timelinePopup.Unchecked()) popup->Unsubscribe();
}

void TimelineManager::ShowTimeline() { BusSystem::CallShowTimeline(); }

void TimelineManager::StopViewTweens() {
    // The frame's transform and the background are tweened separately, so both have to be stopped;
    // killing only one would leave the other running against the next animation.
    auto& tweens = GetScene().System<Engine::Tweening::TweenManager>();
    if (auto* frame = _timelineContainer.Get()) tweens.KillByTarget(frame->GetTransform());
    if (auto* background = _background.Get()) tweens.KillByTarget(*background);
}

void TimelineManager::OnShowTimeline() {
    if (auto* container = _container.Get()) UISystem::SetActiveIfNeeded(*container, true);
    // The container is already active here, so a view without a frame or background still appears,
    // only without the animation.
    if (!_timelineContainer || !_background) return;
    // Opened while closing: the close must not hide it when its shrink ends.
    StopViewTweens();
    UISystem::PopupAnimationUtility::BouncyScaleUp(*_timelineContainer, *_background, nullptr, true, 1.0f);
}

void TimelineManager::HideTimeline() {
    if (!_timelineContainer || !_background) return;
    StopViewTweens();
    // The callback runs when the shrink ends, so it captures its own reference to the container
    // instead of this. It then touches no member of the manager, and checks that the object still
    // exists before hiding it.
    const Engine::Ref<Engine::GameObject> container = _container;
    UISystem::PopupAnimationUtility::ScaleDown(*_timelineContainer, *_background, [container] {
        if (auto* object = container.Get()) UISystem::SetActiveIfNeeded(*object, false);
    });
}

void TimelineManager::EnableFreeSkip() {
    if (!_gameData) return;
    _gameData->FreeSkip = true;
    // Saved at once, so the free evolve does not depend on a later save. Further wins before the
    // next evolve change nothing, as the flag is not a count.
    if (auto* db = _db.Get()) db->SaveGameData();
}

void TimelineManager::OnSendTimelineData(std::span<Timeline* const> timelines, int index) {
    if (index < 0 || index >= static_cast<int>(timelines.size()) || !timelines[static_cast<std::size_t>(index)]) return;
    if (auto* text = timelineText.Get()) text->SetText("Or win " + timelines[static_cast<std::size_t>(index)]->Name());
}

void TimelineManager::UpdateIcons(const DB::GameData& gameData) {
    if (const Timeline* current = AgeAt(gameData.CurrentTimeline); current && _currentTimelineIcon)
        _currentTimelineIcon->SetSprite(current->Icon().Get());
    // At the last age the next picture stays what it was.
    if (const Timeline* next = AgeAt(gameData.CurrentTimeline + 1); next && _nextTimelineIcon)
        _nextTimelineIcon->SetSprite(next->Icon().Get());
    UpdatePriceText();
}

void TimelineManager::UpdatePriceText() {
    if (auto* text = _priceText.Get()) text->SetText(std::to_string(UpgradeToNextPrice()));
}

void TimelineManager::SkipTimeline() {
    // Runs before the price is checked, so the tutorial ends even when the evolve is then refused
    // for lack of gold.
    if (IEvolveTutorial* tutorial = tutorialManager.Get(); tutorial && tutorial->IsEvolveTutorialPlaying())
        tutorial->FinishEvolveTutorial();
    if (!_gameData) return;
    CurrencySystem::CoinManager* coins = _coinSystemBehaviour ? _coinSystemBehaviour->GetCoinManager() : nullptr;
    // A free evolve skips the coin manager altogether and works without one. A paid evolve without
    // a coin manager counts as unaffordable and leads to the offers.
    if (!_gameData->FreeSkip) {
        const int price = UpgradeToNextPrice();
        if (!coins || !coins->CanAffordGoldCoin(price)) {
            if (auto* offers = GetScene().FindObjectOfType<CurrencySystem::ICoinOffersPopup>(true)) offers->Open();
            return;
        }
        coins->RemoveGoldCoins(price);
    }
    Skip();
}

// Needs a record, which SkipTimeline has checked, and expects the price to be paid already. The
// order of the steps matters, since several read values that later ones reset.
void TimelineManager::Skip() {
    DB::GameData& record = *_gameData;
    const int left = record.CurrentTimeline;
    record.CurrentTimeline = left + 1;
    OnShowTimeline();
    // The popup still holds the age left and slides to the card after it.
    if (auto* popup = timelinePopup.Get()) popup->Play();
    // With four ages, leaving index 3 sets the record to 4 until this line brings it back to 0.
    // The save, the level load and the icons below therefore all see an index inside the list.
    if (record.CurrentTimeline >= static_cast<int>(_timelines.size())) record.CurrentTimeline = 0;
    // A free evolve forfeits nothing; a paid one the gold left after the price.
    CorvaneSDK::TrapAnalytics::Evolve(left + 1, record.FreeSkip ? -1 : record.GoldCoins);
    record.CurrentLevel = 0;
    record.GoldCoins = 0;
    record.FreeSkip = false;
    // A folder that stays is logged; the record and the level loaded below agree either way.
    static_cast<void>(DB::LocalDB::RemoveDirectories());
    if (CurrencySystem::CoinManager* coins = _coinSystemBehaviour ? _coinSystemBehaviour->GetCoinManager() : nullptr)
        coins->UpdateUi();
    // Comes after all the resets and before the level load, so the save already holds the new age,
    // level 0 and no gold when the load is announced.
    if (auto* db = _db.Get()) db->SaveGameData();
    BusSystem::CallLevelLoad(record.CurrentTimeline, record.CurrentLevel);
    UpdateIcons(record);
}

// The tutorial, the database and the coin system are not authored fields: SetTutorialManager
// supplies the first, and SetReferences or FindReferences the other two.
void TimelineManager::Describe(Engine::Serialization::TypeBuilder<TimelineManager>& type) {
    type.Field("timelinePopup", &TimelineManager::timelinePopup);
    type.Field("timelineText", &TimelineManager::timelineText);
    type.Field("_timelines", &TimelineManager::_timelines);
    type.Field("_container", &TimelineManager::_container);
    type.Field("_timelineContainer", &TimelineManager::_timelineContainer);
    type.Field("_background", &TimelineManager::_background);
    type.Field("_currentTimelineIcon", &TimelineManager::_currentTimelineIcon);
    type.Field("_nextTimelineIcon", &TimelineManager::_nextTimelineIcon);
    type.Field("_priceText", &TimelineManager::_priceText);
    type.Method("ShowTimeline", &TimelineManager::ShowTimeline);
    type.Method("SkipTimeline", &TimelineManager::SkipTimeline);
    type.Method("HideTimeline", &TimelineManager::HideTimeline);
}

} // namespace Game::TimelineSystem
