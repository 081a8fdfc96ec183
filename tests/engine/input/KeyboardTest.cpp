/*
 * Feeds key changes to the Keyboard of a Scene and checks what it reports after each tick. Report
 * and Tap queue changes and Tick applies them, so a test has to tick before it can see their
 * effect. GetKeyDown holds for one frame, GetKey for as long as the key is held.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Keyboard, AKeyIsDownOnlyInTheFrameItWentDown) {
    Scene scene;
    Keyboard& keyboard = scene.System<Keyboard>();
    keyboard.Report(Key::L, true);
    EXPECT_FALSE(keyboard.GetKeyDown(Key::L)) << "changes wait for the next frame's input phase";
    scene.Tick(0.0f);
    EXPECT_TRUE(keyboard.GetKeyDown(Key::L));
    EXPECT_TRUE(keyboard.GetKey(Key::L));
    keyboard.Report(Key::L, true); // key repeat while held is not a new press
    scene.Tick(0.0f);
    EXPECT_FALSE(keyboard.GetKeyDown(Key::L));
    EXPECT_TRUE(keyboard.GetKey(Key::L));
    keyboard.Report(Key::L, false);
    scene.Tick(0.0f);
    EXPECT_FALSE(keyboard.GetKey(Key::L));
}

TEST(Keyboard, ATapIsOneFrameDownThenReleased) {
    Scene scene;
    Keyboard& keyboard = scene.System<Keyboard>();
    keyboard.Tap(Key::Space);
    keyboard.Tap(Key::S);
    scene.Tick(0.0f);
    EXPECT_TRUE(keyboard.GetKeyDown(Key::Space));
    EXPECT_TRUE(keyboard.GetKeyDown(Key::S));
    // The tap releases the key by itself on the following tick, with no Report in between.
    scene.Tick(0.0f);
    EXPECT_FALSE(keyboard.GetKey(Key::Space));
    keyboard.Tap(Key::Space);
    scene.Tick(0.0f);
    EXPECT_TRUE(keyboard.GetKeyDown(Key::Space)) << "a second tap presses again";
}

TEST(Keyboard, KeysByName) {
    EXPECT_EQ(KeyFromName("L"), Key::L);
    EXPECT_EQ(KeyFromName("l"), Key::L);
    EXPECT_EQ(KeyFromName("7"), Key::Digit7);
    EXPECT_EQ(KeyFromName("Space"), Key::Space);
    // Names match whole, not by prefix; an unknown or empty name gives no key.
    EXPECT_EQ(KeyFromName("Spacebar"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
}
