#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/UI/Headstart/HeadstartOffer.h"
#include "game/Features/UI/Rewarded/RewardedVideoOffer.h"

#include <optional>
#include <string>
#include <vector>

/// The head start offered as a level starts: energy for a rewarded video, shown only once the
/// first tutorial is done and a video is ready, and gone when its timer runs out or the level
/// ends; it gleams once it has slid in. The amount is the age's remote offer: its minimum at
/// first, in a new age and after a win, growing by its increment with each loss (a leave too) up
/// to its maximum. Remote data that cannot be read, or has no entry for the age, offers nothing
/// and says so once.
class HeadstartPopup final : public Engine::Component {
public:
    static constexpr float kShowDuration = 0.35f;

    /// Fills the references that reach across templates from the scene; a missing one is reported.
    void FindReferences();
    void Initialize();
    void Dispose();

    /// The offer's button: shows the video, whose reward grants the energy.
    void OnClicked();
    bool IsOpen() const { return _isOpen; }

    static void Describe(Engine::Serialization::TypeBuilder<HeadstartPopup>& type);

private:
    void OnLevelLoad(int timelineIndex, int levelIndex);
    void TryOpen();
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnLevelWin();
    void OnRewarded();
    void Open(int amount);
    void Close();
    void StopTimer();
    /// The current age's offer, or none (said once per remote text and age).
    std::optional<HeadstartOffer> Offer();
    int CurrentAmount(const HeadstartOffer& offer) const;

    Engine::Ref<Engine::UI::RectTransform> _view;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Text> _amountText;
    Engine::Ref<Engine::UI::Image> _timerImage;
    Engine::Ref<Engine::UI::ShineEffect> _shineTweener; // gleams once the offer has slid in
    float _offerDuration = 8.0f;
    Engine::Ref<Game::DB::LocalDB> _localDB;
    Engine::Ref<Game::Features::EnergySystem::EnergyManager> _energyManager;

    int _currentTimelineIndex = -1;
    std::optional<int> _currentAmount; // none until the age's offer is first known
    int _offeredAmount = 0;
    bool _isOpen = false;
    Game::UISystem::RewardedVideoOffer _video;
    // The remote text last read and what it held, so each text is read (and complained of) once.
    std::string _remoteText;
    std::optional<std::vector<HeadstartOffer>> _offers;
    bool _remoteTextRead = false;
    std::vector<int> _agesWithoutOffer;
};
