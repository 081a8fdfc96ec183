#pragma once
// What the layout tests share: a stand-in for content that measures itself, and a scene that makes
// groups and items and reads where they were placed.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UIScene.h"

#include <gtest/gtest.h>

#include <string>

namespace UITest {

/// Stands for a text or a picture: asks for the sizes it is given (-1: no opinion).
class FakeContent final : public Engine::Component, public Engine::UI::ILayoutElement {
public:
    glm::vec2 min{-1.0f};
    glm::vec2 preferred{-1.0f};
    glm::vec2 flexible{-1.0f};

    float MinWidth() override { return min.x; }
    float MinHeight() override { return min.y; }
    float PreferredWidth() override { return preferred.x; }
    float PreferredHeight() override { return preferred.y; }
    float FlexibleWidth() override { return flexible.x; }
    float FlexibleHeight() override { return flexible.y; }
};

/// Where a child stands in its group: from the group's upper-left corner, rightwards and downwards.
struct Box {
    float x, y, width, height;
};

inline void ExpectBox(const Box& actual, const Box& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class LayoutScene : public UIScene {
protected:
    template <class Group>
    Group& MakeGroup(const std::string& name, glm::vec2 size, Engine::GameObject* parent = nullptr) {
        return Element(name, {0, 0}, size, parent).GetGameObject().AddComponent<Group>();
    }
    /// A child of `group`, `ownSize` big by its own rectangle, whose content asks for `preferred`
    /// (and `min`).
    FakeContent& Content(Engine::UI::LayoutGroup& group, glm::vec2 ownSize, glm::vec2 preferred,
                         glm::vec2 min = glm::vec2(-1.0f)) {
        auto& content =
            Element("Item", {0, 0}, ownSize, &group.GetGameObject()).GetGameObject().AddComponent<FakeContent>();
        content.preferred = preferred;
        content.min = min;
        return content;
    }
    static Engine::UI::RectTransform& RectOf(Engine::Component& component) {
        return *component.GetComponent<Engine::UI::RectTransform>();
    }

    static Box Placed(Engine::Component& parent, Engine::Component& child) {
        const Engine::UI::Rect& outer = RectOf(parent).GetRect();
        const Engine::UI::Rect& inner = RectOf(child).GetRect();
        const glm::vec2 min = glm::vec2(child.GetTransform().LocalPosition()) + inner.min;
        return {min.x - outer.min.x, outer.Max().y - (min.y + inner.size.y), inner.size.x, inner.size.y};
    }
};

} // namespace UITest
