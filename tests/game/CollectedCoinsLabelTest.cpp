// The in-level count of collected coins: 0 on every enable, the hub's total after each change,
// and nothing heard while disabled.
#include "engine/core/Scene.h"
#include "engine/render/TextRenderer.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/CollectedCoinsLabel.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

namespace {

using Game::Main::BusSystem;

TEST(CollectedCoinsLabel, ShowsZeroOnEnableAndTheTotalOnEachChangeWhileEnabled) {
    // Runs before the database resolves the JSON below, which names its components by type.
    Game::RegisterGameTypes();
    Engine::Serialization::AssetDatabase database(Engine::Serialization::TypeRegistry::Global());
    // The text starts as "authored", so the "0" expected after instantiation must have been
    // written by the label itself. The label's _tmpText names the object that holds both
    // components.
    database.AddText("label.json", R"({"guid": "00000000-0000-0000-0000-00000000c011", "type": "Template",
        "name": "Label", "components": [{"type": "TextRenderer", "fields": {"text": "authored"}},
        {"type": "CollectedCoinsLabel", "fields": {"_tmpText": "Label"}}]})");
    const auto errors = database.Resolve();
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front().Line();

    {
        // The inner block destroys the scene before the last check. BusSystem is static and
        // outlives it, so a handler the label failed to remove would still be listed there.
        Engine::Scene scene;
        Engine::GameObject& label = Engine::Serialization::Instantiate(*database.FindTemplate("label.json"), scene);
        const auto& text = *label.GetComponent<Engine::TextRenderer>();
        EXPECT_EQ(text.Text(), "0");

        BusSystem::CallCollectedCoinsChanged(15);
        EXPECT_EQ(text.Text(), "15");

        label.SetActive(false);
        // The 20 is raised while the label is inactive and is not replayed later; the text stays
        // at 15.
        BusSystem::CallCollectedCoinsChanged(20);
        EXPECT_EQ(text.Text(), "15") << "a hidden label hears nothing";

        label.SetActive(true);
        EXPECT_EQ(text.Text(), "0") << "enabling shows 0 even though 20 are collected";
        BusSystem::CallCollectedCoinsChanged(1234567);
        EXPECT_EQ(text.Text(), "1234567") << "plain digits, no thousands shorthand";
    }
    EXPECT_TRUE(BusSystem::EventsWithHandlers().empty());
}

} // namespace
