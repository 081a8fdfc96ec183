#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"
#include "game/Features/UI/Review/ReviewService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::UISystem {

/// The star rating asked for once per installation. Each start after the first tutorial is
/// counted in the preference "ReviewPrompt"; the prompt opens at the start whose count equals
/// the remote ShowReviewPrompt. A rating from the fourth star on hands over to the store's review.
class ReviewPrompt final : public Engine::Component, public IGlobalPopup {
public:
    /// The start-up check: once the publisher services are ready, counts this start and opens the
    /// prompt when it is due. Returns at once; nothing waits for it.
    void Initialize();
    /// A star: it and every star before it are filled.
    void OnButtonClick(int buttonIndex);
    /// The submit button: from the fourth star on, asks for the store's review; closes in any case.
    void OpenPrompt();
    void Open() override;
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }

    /// Fills the reference across templates: the player record.
    void FindReferences();

    /// This start's count, once counted.
    std::int32_t CountedStarts() const { return _inAppReview; }

    static void Describe(Engine::Serialization::TypeBuilder<ReviewPrompt>& type);

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Engine::Task CheckAtStart();
    /// Counts this start; answers whether the prompt is due.
    bool CanRequestReview();
    /// Fills the stars up to `lastFilled` (none when negative) and empties the rest.
    void ShowStars(int lastFilled);

    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<ReviewService> _reviewService;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _popupView;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    bool _isOpen = false;
    const CorvaneSDK::Firebase::RemoteDataContainer* _rcData = nullptr;
    std::vector<Engine::Ref<Engine::UI::Button>> _buttons;
    Engine::Ref<Engine::UI::Sprite> _filledStar;
    Engine::Ref<Engine::UI::Sprite> _emptyStar;
    std::int32_t _selectedButtonIndex = 0;
    std::int32_t _inAppReview = 0;
    Engine::CancellationSource _lifetime;
};

} // namespace Game::UISystem
