#pragma once
#include "engine/core/Scene.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>

namespace UITest {

/// A headless scene (540 x 960 pixels) with one root canvas laid out for 1080 x 1920, so one
/// canvas unit is half a pixel; helpers add elements, run frames and tap as a finger would.
class UIScene : public ::testing::Test {
protected:
    UIScene() {
        Engine::GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<Engine::UI::Canvas>();
        root.AddComponent<Engine::UI::CanvasScaler>();
        root.AddComponent<Engine::UI::GraphicRaycaster>();
    }

    Engine::UI::UISystem& ui() { return scene.System<Engine::UI::UISystem>(); }

    /// An element under `parent` (the canvas by default) with its rectangle placed by anchors
    /// at the parent's centre, `size` big and its centre at `position` from there.
    Engine::UI::RectTransform& Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                                       Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object =
            scene.CreateObject(name, &(parent ? *parent : canvas->GetGameObject()).GetTransform());
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    /// An element with a plain image, a ray target.
    Engine::UI::Image& Picture(const std::string& name, glm::vec2 position, glm::vec2 size,
                               Engine::GameObject* parent = nullptr) {
        return Element(name, position, size, parent).GetGameObject().AddComponent<Engine::UI::Image>();
    }
    /// An element with an image and a button that counts its clicks into `clicks`.
    Engine::UI::Button& Pressable(const std::string& name, glm::vec2 position, glm::vec2 size, int& clicks,
                                  Engine::GameObject* parent = nullptr) {
        Engine::UI::Image& image = Picture(name, position, size, parent);
        auto& button = image.GetGameObject().AddComponent<Engine::UI::Button>();
        connections.push_back(button.AddListener([&clicks] { ++clicks; }));
        return button;
    }

    void Step() { scene.Tick(1.0f / 60.0f); }

    /// A finger down at `canvasPoint` (canvas units from the bottom-left), a frame, up at
    /// `releasePoint` (the same point by default), and another frame.
    void Tap(glm::vec2 canvasPoint, std::optional<glm::vec2> releasePoint = std::nullopt) {
        auto& pointers = scene.System<Engine::Pointers>();
        pointers.Report({1, Engine::PointerPhase::Down, ui().CanvasToFrame(canvasPoint)});
        Step();
        pointers.Report({1, Engine::PointerPhase::Up, ui().CanvasToFrame(releasePoint.value_or(canvasPoint))});
        Step();
    }
    /// The centre of the canvas, where elements placed at (0, 0) stand.
    static constexpr glm::vec2 kCentre{540.0f, 960.0f};

    std::vector<Engine::UI::Connection> connections; // outlive nothing in the scene: destroyed last
    Engine::Scene scene;
    Engine::UI::Canvas* canvas = nullptr;
};

} // namespace UITest
