#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/GameData.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/TimelineSystem/IEvolveTutorial.h"
#include "game/Features/TimelineSystem/Timeline.h"
#include "game/Features/UI/Timeline/TimelinePopup.h"

namespace Game::TimelineSystem {

/// The scene's list of every age, in order (an age's index in it is the player record's
/// CurrentTimeline), and the evolve to the next one: for the age's price in gold, or free once a
/// level was won since the last evolve. An evolve wipes the age's progress (level, gold, bought
/// levels) and loads the next age's first level; from the last age it goes back to the first.
/// It also keeps the ages view: the current and next ages' pictures, the price and the
/// "Or win " label.
class TimelineManager : public Engine::Component {
public:
    const std::vector<Engine::Ref<Timeline>>& Timelines() const { return _timelines; }
    /// The gold an evolve from the record's current age costs; 0 before the record is known.
    int UpgradeToNextPrice() const;

    /// Keeps the record, shows the ages' pictures and the price, and subscribes to the showing of
    /// the ages view, to wins and to the ages' announcements; then binds the ages popup, which so
    /// hears the first announcement while it is still hidden.
    void Initialize(std::shared_ptr<DB::GameData> gameData);
    /// Ends the subscriptions, the popup's too (a popup never shown never woke to end its own).
    void Dispose();

    /// The button that opens the ages view: raises ShowTimeline.
    void ShowTimeline();
    /// The evolve button: ends the evolve tutorial, then evolves when the evolve is free or the
    /// gold pays for it; short of gold it opens the coin offers and changes nothing.
    void SkipTimeline();
    /// The ages view's close button: the view shrinks away, then goes.
    void HideTimeline();

    /// Code-built scenes set the references the scene would.
    void SetReferences(Engine::Ref<DB::LocalDB> db, Engine::Ref<CurrencySystem::CoinSystemBehaviour> coins) {
        _db = db;
        _coinSystemBehaviour = coins;
    }
    void SetTutorialManager(Engine::Serialization::InterfaceRef<IEvolveTutorial> tutorial) { tutorialManager = tutorial; }
    /// Fills the references to other features from the scene, inactive objects included, and the
    /// ages popup's.
    void FindReferences();

    static void Describe(Engine::Serialization::TypeBuilder<TimelineManager>& type);

private:
    void OnShowTimeline();
    void StopViewTweens();
    void EnableFreeSkip();
    void OnSendTimelineData(std::span<Timeline* const> timelines, int index);
    void UpdateIcons(const DB::GameData& gameData);
    void UpdatePriceText();
    void Skip();
    /// The age at `index`, or null past either end of the list.
    const Timeline* AgeAt(int index) const;

    Engine::Ref<TimelinePopup> timelinePopup;
    Engine::Ref<Engine::UI::Text> timelineText;
    Engine::Serialization::InterfaceRef<IEvolveTutorial> tutorialManager;
    std::vector<Engine::Ref<Timeline>> _timelines;
    Engine::Ref<Engine::GameObject> _container;
    Engine::Ref<Engine::UI::RectTransform> _timelineContainer;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _currentTimelineIcon;
    Engine::Ref<Engine::UI::Image> _nextTimelineIcon;
    Engine::Ref<Engine::UI::Text> _priceText;
    std::shared_ptr<DB::GameData> _gameData;
    Engine::Ref<DB::LocalDB> _db;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
};

} // namespace Game::TimelineSystem
