#include "game/Features/UI/Src/UISystemBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Game::UISystem {

namespace {
template <class T>
void Fill(Engine::Scene& scene, Engine::Ref<T>& field, const char* fieldName) {
    field = scene.FindObjectOfType<T>(true);
    if (!field) Engine::Log::Error(std::string("UISystemBehaviour: the scene has nothing for ") + fieldName + ".");
}
} // namespace

void UISystemBehaviour::FindReferences() {
    Engine::Scene& scene = GetScene();
    Fill(scene, _trapManager, "_trapManager");
    Fill(scene, _baseManager, "_baseManager");
    Fill(scene, _homePanel, "_homePanel");
    Fill(scene, _shopPanel, "_shopPanel");
    Fill(scene, _tabNavigatorPanel, "_tabNavigatorPanel");
    Fill(scene, _coinSystemBehaviour, "_coinSystemBehaviour");
    Fill(scene, _energyManager, "_energyManager");
}

void UISystemBehaviour::Construct() {
    if (auto* home = _homePanel.Get()) home->Initialize();
    if (auto* shop = _shopPanel.Get()) shop->Initialize();
    if (auto* tabs = _tabNavigatorPanel.Get()) tabs->Initialize();
}

void UISystemBehaviour::Dispose() {
    // The panels may be torn down in the same pass; their memory lasts until the pass ends.
    if (auto* home = _homePanel.Unchecked()) home->Dispose();
    if (auto* shop = _shopPanel.Unchecked()) shop->Dispose();
    if (auto* tabs = _tabNavigatorPanel.Unchecked()) tabs->Dispose();
}

} // namespace Game::UISystem
