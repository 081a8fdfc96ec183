#pragma once
#include "engine/ui/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Engine::UI {

class UISystem;

/// One element a player can see, as the last pass drew it.
struct VisibleElement {
    const GameObject* object = nullptr;
    std::string name;
    std::string kind; // "button", "text" or "image"
    /// Where it is on screen, in canvas units from the screen's top-left (y down), as a player
    /// (or a script tapping) would measure it.
    Rect screenRect;
    bool interactable = false; // buttons only
    std::string text;          // a text's own, or a button's label
    int sortingOrder = 0;      // of the canvas it is drawn in: lifted elements stand out
};

/// What the interface shows now, for scripts, tests and bug reports: the elements drawn in the
/// last pass with some alpha, inside the screen, in drawing order (one entry per object).
std::vector<VisibleElement> VisibleElements(UISystem& ui);

/// Why a tap at an element would not press it, if it would not.
enum class TapProblem { None, Missing, Hidden, OffScreen, Covered, NotInteractable };

/// Where a finger would tap the active element named `name`: its centre on screen (frame
/// pixels), what a tap there hits, and what stands in the way.
struct TapPlan {
    TapProblem problem = TapProblem::Missing;
    std::optional<glm::vec2> framePoint; // none when there is nothing to tap
    std::string hitName;                 // the object a tap there hits ("" for nothing)
};
TapPlan PlanTap(Scene& scene, const std::string& name);

} // namespace Engine::UI
