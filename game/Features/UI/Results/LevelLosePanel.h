#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Results/FirstTutorial.h"

namespace Game::UISystem {

/// A lost level's panel: home or retry. Built for a level's end without its coins, but opened by
/// nothing: the coins-collected panel ends every level.
class LevelLosePanel final : public Engine::Component {
public:
    /// Fills the references that reach across templates from the scene; a missing one is reported.
    void FindReferences();

    void Open();
    void Home();
    void Retry();
    void Close();
    bool IsOpen() const { return _isOpen; }

    void SetTutorialManager(FirstTutorialRef tutorial) { _tutorialManager = tutorial; }

    static void Describe(Engine::Serialization::TypeBuilder<LevelLosePanel>& type);

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    FirstTutorialRef _tutorialManager;
    Engine::Ref<DB::LocalDB> _localDB;
    bool _isOpen = false;
};

} // namespace Game::UISystem
