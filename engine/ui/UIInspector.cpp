/*
 * Reads the draw lists the last interface pass left behind and reports what shows on screen and
 * what a tap would meet. VisibleElements filters the slots of every live canvas; PlanTap looks an
 * object up by name, checks it against that list, then runs a hit test at its centre. Neither
 * starts a new pass, so a change made since the last one may not show in the answer.
 */
#include "engine/ui/UIInspector.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <unordered_set>

namespace Engine::UI {

namespace {

// A button's label: the first text on it or below it.
std::string LabelOf(const GameObject& object) {
    if (const Text* text = object.GetComponentInChildren<Text>()) return text->GetText();
    return {};
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect both = Intersection(a, b);
    return both.size.x > 0.0f && both.size.y > 0.0f;
}

} // namespace

std::vector<VisibleElement> VisibleElements(UISystem& ui) {
    std::vector<VisibleElement> elements;
    std::unordered_set<const GameObject*> listed;
    const float scale = ui.ScaleFactor();
    // The comparison is made in canvas units: a screen of 1920 by 1080 pixels at scale 2 is 960 by
    // 540 here.
    const glm::vec2 screen = glm::vec2(ui.ScreenSize()) / scale;
    const Rect screenRect{{0.0f, 0.0f}, screen};
    for (Canvas* canvas : ui.DrawOrder()) {
        if (!canvas->IsAlive()) continue;
        for (const GraphicSlot& slot : canvas->DrawList().slots) {
            if (!ObjectRegistry::IsAlive(slot.id) || slot.alpha <= 0.0f) continue;
            Graphic& graphic = *slot.graphic;
            const GameObject& object = graphic.GetGameObject();
            // An empty mesh is still listed when it takes raycasts, since a tap can land on it;
            // the next test likewise keeps a fully transparent graphic if its object has a button.
            if (graphic.Mesh().Empty() && !graphic.RaycastTarget()) continue;
            if (graphic.GetColor().a <= 0.0f && !object.GetComponent<Button>()) continue;
            Rect placed = Bounds(graphic.GetRectTransform().GetRect(), slot.toCanvas);
            if (slot.clipped) placed = Intersection(placed, slot.clip);
            // The insertion comes last on purpose: an object is marked as listed only once one of
            // its graphics has passed every test, so a rejected first graphic does not hide a
            // second one.
            if (!Overlaps(placed, screenRect) || !listed.insert(&object).second) continue;
            VisibleElement element;
            element.object = &object;
            element.name = object.Name();
            // Turns y over: on a screen 540 units high, an element reaching from y 500 up to 520
            // starts 20 units below the top.
            element.screenRect = {{placed.min.x, screen.y - placed.Max().y}, placed.size};
            element.sortingOrder = canvas->SortingOrder();
            if (const Button* button = object.GetComponent<Button>()) {
                element.kind = "button";
                element.interactable = button->IsInteractable();
                element.text = LabelOf(object);
            } else if (const Text* text = object.GetComponent<Text>()) {
                element.kind = "text";
                element.text = text->GetText();
            } else {
                element.kind = "image";
            }
            elements.push_back(std::move(element));
        }
    }
    return elements;
}

TapPlan PlanTap(Scene& scene, const std::string& name) {
    UISystem& ui = scene.System<UISystem>();
    GameObject* object = scene.FindObject(name);
    if (!object || !object->GetComponent<RectTransform>()) {
        const GameObject* hidden = scene.FindObject(name, true);
        return {hidden && hidden->GetComponent<RectTransform>() ? TapProblem::Hidden : TapProblem::Missing, {}, {}};
    }
    // Shown means drawn in the last pass with some alpha, by itself or by something under it.
    const std::vector<VisibleElement> visible = VisibleElements(ui);
    const bool shown = std::any_of(visible.begin(), visible.end(), [&](const VisibleElement& e) {
        return e.object == object || e.object->GetTransform().IsChildOf(object->GetTransform());
    });
    if (!shown) return {TapProblem::Hidden, {}, {}};
    RectTransform& rect = *object->GetComponent<RectTransform>();
    const glm::vec3 centre = rect.WorldCenter();
    const Canvas* root = Canvas::RootOf(*object);
    // CanvasToFrame takes canvas units, so the world centre is first brought into the root
    // canvas's own space.
    const glm::vec3 inCanvas = root ? root->GetTransform().InverseTransformPoint(centre) : centre;
    const glm::vec2 point = ui.CanvasToFrame(glm::vec2(inCanvas));
    const glm::vec2 screen(ui.ScreenSize());
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) return {TapProblem::OffScreen, {}, {}};

    TapPlan plan{TapProblem::None, point, {}};
    const UIHit hit = ui.HitTest(point);
    const GameObject* hitObject = hit ? &hit.graphic->GetGameObject() : nullptr;
    plan.hitName = hitObject ? hitObject->Name() : "";
    // A hit on something below the object counts as a hit on it, as when a label lies over its
    // button.
    const bool onIt = hitObject && (hitObject == object || hitObject->GetTransform().IsChildOf(object->GetTransform()));
    if (!onIt) {
        plan.problem = TapProblem::Covered;
        return plan;
    }
    const Button* button = object->GetComponent<Button>();
    // When the named object has no button of its own, the one on the object hit decides whether
    // the tap is refused.
    if (!button && hitObject) button = hitObject->GetComponent<Button>();
    if (button && !button->IsInteractable()) plan.problem = TapProblem::NotInteractable;
    return plan;
}

} // namespace Engine::UI
