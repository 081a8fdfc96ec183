/*
 * Script words that press the interface or describe it. A press is settled in two stages: the name
 * or point becomes a frame pixel and what lies there is looked up, and only then is a finger put
 * down and lifted through Engine::Pointers. That order matters, because the frames a press runs
 * may change the interface, so the printed hit is what lay under the finger beforehand. Wrong
 * arguments come back as a message in the Outcome, while everything learned about the interface
 * goes to `out`.
 */
#include "app/UIWords.h"

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WordArguments.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIInspector.h"
#include "engine/ui/UISystem.h"

#include <nlohmann/json.hpp>

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;
using Engine::UI::TapProblem;

// A finger down at `point` (frame pixels) for one frame, then up, and the frame that sees it.
void TapAt(GameSession& session, glm::vec2 point) {
    auto& pointers = session.GetScene().System<Engine::Pointers>();
    constexpr long long kFinger = 1;
    pointers.Report({kFinger, Engine::PointerPhase::Down, point});
    // Press and release are seen in separate frames, so each tap moves the script's game on by two
    // frames.
    session.AdvanceFrames(1);
    pointers.Report({kFinger, Engine::PointerPhase::Up, point});
    session.AdvanceFrames(1);
}

// An empty name stands for no hit, so an object whose own name is empty also reads as "nothing".
std::string HitText(const std::string& name) { return name.empty() ? "nothing" : name; }

Outcome Click(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 1) return {"click takes the name of one element"};
    const std::string& name = args[0];
    const Engine::UI::TapPlan plan = Engine::UI::PlanTap(session.GetScene(), name);
    // The cases that return here run no frames at all. Covered and NotInteractable go on to the
    // tap, so whatever covers the element really receives the finger.
    switch (plan.problem) {
    case TapProblem::Missing: out << "click " << name << ": no element is named " << name << "\n"; return {};
    case TapProblem::Hidden: out << "click " << name << ": " << name << " is hidden\n"; return {};
    case TapProblem::OffScreen: out << "click " << name << ": " << name << " is off the screen\n"; return {};
    default: break;
    }
    // The point is used unchecked: each problem that gets past the switch must come with a
    // framePoint, and a new one without a point needs its own returning case above.
    TapAt(session, *plan.framePoint);
    out << "click " << name << ": hit " << HitText(plan.hitName);
    if (plan.problem == TapProblem::Covered) out << "; " << name << " is covered by " << HitText(plan.hitName);
    if (plan.problem == TapProblem::NotInteractable) out << "; " << name << " is not interactable";
    out << "\n";
    return {};
}

Outcome Tap(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 2) return {"tap takes a point: X Y"};
    const auto x = ParseArgument<float>(args[0]), y = ParseArgument<float>(args[1]);
    if (!x || !y) return {"\"" + args[0] + " " + args[1] + "\" is not a point in canvas units"};
    Engine::UI::UISystem& ui = session.GetScene().System<Engine::UI::UISystem>();
    // Canvas units become frame pixels here: at a scale factor of 0.5, `tap 540 960` lands on
    // pixel (270, 480).
    const glm::vec2 point = glm::vec2(*x, *y) * ui.ScaleFactor();
    const Engine::UI::UIHit hit = ui.HitTest(point);
    // The name is copied before the tap, since the frames that follow could destroy the object
    // that `hit.graphic` points to.
    const std::string hitName = hit ? hit.graphic->GetGameObject().Name() : "";
    TapAt(session, point);
    out << "tap " << args[0] << " " << args[1] << ": hit " << HitText(hitName) << "\n";
    return {};
}

Outcome Ui(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (!args.empty()) return {"ui takes no arguments"};
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    // Rounds to one decimal, so 12.34 prints as 12.3.
    auto round = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    for (const auto& element : Engine::UI::VisibleElements(session.GetScene().System<Engine::UI::UISystem>())) {
        nlohmann::ordered_json line;
        line["name"] = element.name;
        line["kind"] = element.kind;
        const auto& r = element.screenRect;
        // The order is left, top, width, height, not two corners.
        line["rect"] = {round(r.min.x), round(r.min.y), round(r.size.x), round(r.size.y)};
        if (element.kind == "button") line["interactable"] = element.interactable;
        // Empty text and a sorting order of 0 are left out, so a reader of the JSON must take a
        // missing key as that default.
        if (!element.text.empty()) line["text"] = element.text;
        if (element.sortingOrder != 0) line["sortingOrder"] = element.sortingOrder;
        elements.push_back(std::move(line));
    }
    out << nlohmann::ordered_json{{"elements", elements}}.dump() << "\n";
    return {};
}

} // namespace

void AddUIWords(ScriptDriver& driver) {
    driver.AddWord("click", "click NAME", Click);
    driver.AddWord("tap", "tap X Y (canvas units from the screen's top-left)", Tap);
    driver.AddWord("ui", "ui", Ui);
}

} // namespace App
