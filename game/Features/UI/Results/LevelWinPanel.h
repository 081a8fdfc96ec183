#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/TimelineSystem/TimelineManager.h"

namespace Game::UISystem {

/// A won level's panel: it saves the step of progress (the next level, or the next age's first
/// after an age's last level, back to the first age after the last), throws confetti from both
/// sides, and after a pause opens with the standard animation; home or the next level. Built for
/// a level's end that moves the player on, but opened by nothing: the coins-collected panel ends
/// every level. Closing it stops an opening still waiting.
class LevelWinPanel final : public Engine::Component {
public:
    /// The pause between the win and the panel, in game seconds.
    static constexpr float kOpenPause = 2.0f;

    /// Fills the references that reach across templates from the scene; a missing one is reported.
    void FindReferences();

    void Open();
    void Home();
    void NextLevel();
    void Close();
    bool IsOpen() const { return _isOpen; }

    static void Describe(Engine::Serialization::TypeBuilder<LevelWinPanel>& type);

private:
    void SaveProgress();
    Engine::Task OpenAsync(Engine::CancellationToken opening);
    void DestroyConfetti();

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    float _openDelay = 0.1f;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    Engine::Serialization::TemplateRef<> _confettiPrefab;
    Engine::Ref<Engine::Transform> _leftConfettiAnchor;
    Engine::Ref<Engine::Transform> _rightConfettiAnchor;
    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<TimelineSystem::TimelineManager> _timelineManager;
    Engine::Ref<Engine::GameObject> _leftConfetti;
    Engine::Ref<Engine::GameObject> _rightConfetti;
    Engine::CancellationSource _opening;
    bool _isOpen = false;
};

} // namespace Game::UISystem
