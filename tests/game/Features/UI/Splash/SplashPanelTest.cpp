// The splash stays its minimum time when it may show, and goes in the same frame when not.
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/UI/Splash/SplashPanel.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(SplashPanelTest, TheSplashGoesAfterItsMinimumOrAtOnce) {
    // The templates below name SplashPanel as text, so the type has to be registered before the
    // database resolves them.
    Game::RegisterGameTypes();
    Engine::Serialization::AssetDatabase database(Engine::Serialization::TypeRegistry::Global());
    database.AddText("slow.json", R"({"guid": "00000000-0000-4000-8000-000000000001", "type": "Template", "name": "Slow",
                                      "components": [{"type": "SplashPanel"}]})");
    database.AddText("quick.json", R"({"guid": "00000000-0000-4000-8000-000000000002", "type": "Template", "name": "Quick",
                                       "components": [{"type": "SplashPanel", "fields": {"_canShowSplash": false}}]})");
    // Stops the test on a template that did not resolve, before the lookups below are
    // dereferenced.
    ASSERT_TRUE(database.Resolve().empty());
    Engine::Scene scene;
    auto& splash = *Engine::Serialization::Instantiate(*database.FindTemplate("slow.json"), scene).GetComponent<Game::UI::SplashPanel>();
    splash.DisableSplash();
    // 170 frames of 1/60 s are about 2.83 s, and the 20 after them make about 3.17 s, so the
    // splash has to go between those two moments.
    for (int frame = 0; frame < 170; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(splash.GetGameObject().ActiveSelf()) << "2.8 s: still shown";
    for (int frame = 0; frame < 20; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_FALSE(splash.GetGameObject().ActiveSelf()) << "gone about 3 s after start-up";

    // This template switches _canShowSplash off, and no Tick runs between DisableSplash and the
    // check. A hide put off to the next frame would therefore fail here.
    auto& quick = *Engine::Serialization::Instantiate(*database.FindTemplate("quick.json"), scene).GetComponent<Game::UI::SplashPanel>();
    quick.DisableSplash();
    EXPECT_FALSE(quick.GetGameObject().ActiveSelf()) << "in the same frame";
}

} // namespace
