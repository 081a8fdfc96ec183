#pragma once
#include "engine/core/Scene.h"
#include "engine/input/Pointers.h"
#include "engine/ui/UIInspector.h"

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

/// Taps the element named `name` as a finger would (down for a frame of `frame` seconds, then up
/// for another), through the interface's hit test; a tap that would not press it fails the test,
/// saying why.
inline void Tap(Engine::Scene& scene, const std::string& name, float frame) {
    const Engine::UI::TapPlan plan = Engine::UI::PlanTap(scene, name);
    ASSERT_EQ(plan.problem, Engine::UI::TapProblem::None) << name << " cannot be pressed (hit: " << plan.hitName << ")";
    auto& pointers = scene.System<Engine::Pointers>();
    pointers.Report({1, Engine::PointerPhase::Down, *plan.framePoint});
    scene.Tick(frame);
    pointers.Report({1, Engine::PointerPhase::Up, *plan.framePoint});
    scene.Tick(frame);
}

} // namespace TestSupport
