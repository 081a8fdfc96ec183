// The window reports the keys the player presses to the scene's keyboard, and the mouse and
// fingers to its pointers.
#include "engine/core/Scene.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine;

namespace {

// A window on SDL's dummy video driver, fed events as SDL would deliver them.
class WindowKeys : public ::testing::Test {
protected:
    // The driver must be chosen before the window opens, because SDL reads the variable when its
    // video starts. The old value is copied into a string first, since setenv may invalidate the
    // pointer getenv returned. A failed open is a fatal failure, so the test body does not run.
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) _savedDriver = driver;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = Window::Open("Keys", 90, 160, error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        // The window goes while the dummy driver is still the one named in the environment. An
        // empty optional means the variable was not set before, so it is removed rather than set
        // to an empty string.
        window.reset();
        if (_savedDriver) setenv("SDL_VIDEODRIVER", _savedDriver->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }

    // Queues a key event that stays in SDL's queue until the window pumps it. A fatal assertion
    // here returns only from this helper, not from the calling test.
    static void Push(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // SDL_Event is a union, so motion and button events fill different members. Any type other
    // than motion is written as a left button event, pressed only for SDL_MOUSEBUTTONDOWN.
    static void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    Scene scene;
    // Bound from the scene while the fixture is constructed, so the scene has to be declared above
    // it.
    Pointers& pointers = scene.System<Pointers>();
    std::unique_ptr<Window> window;

private:
    std::optional<std::string> _savedDriver;
};

TEST_F(WindowKeys, PressesAndReleasesReachTheKeyboardAtTheNextFrame) {
    Keyboard& keyboard = scene.System<Keyboard>();
    Push(SDL_KEYDOWN, SDLK_l);
    Push(SDL_KEYDOWN, SDLK_BACKQUOTE);
    Push(SDL_KEYDOWN, SDLK_F12); // not a key the game reads
    ASSERT_TRUE(window->PumpEvents(keyboard, pointers));
    EXPECT_FALSE(keyboard.GetKey(Key::L)) << "changes wait for the frame's input phase";
    // A tick of zero seconds still runs the input phase, which is all these tests need from a
    // frame.
    scene.Tick(0.0f);
    EXPECT_TRUE(keyboard.GetKeyDown(Key::L));
    EXPECT_TRUE(keyboard.GetKeyDown(Key::Backquote));

    // SDL repeats a held key; the keyboard sees one press, then the release.
    Push(SDL_KEYDOWN, SDLK_l, true);
    ASSERT_TRUE(window->PumpEvents(keyboard, pointers));
    scene.Tick(0.0f);
    // GetKeyDown holds only for the frame of the press, while GetKey stays true until the release.
    // The repeat must not start a second press.
    EXPECT_FALSE(keyboard.GetKeyDown(Key::L));
    EXPECT_TRUE(keyboard.GetKey(Key::L));
    Push(SDL_KEYUP, SDLK_l);
    ASSERT_TRUE(window->PumpEvents(keyboard, pointers));
    scene.Tick(0.0f);
    EXPECT_FALSE(keyboard.GetKey(Key::L));
    // No release was pushed for this key, so it is still held three ticks after its press.
    EXPECT_TRUE(keyboard.GetKey(Key::Backquote));
}

TEST_F(WindowKeys, EveryKeyTheGameReadsIsMapped) {
    const struct {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {
        {SDLK_a, Key::A},         {SDLK_z, Key::Z},           {SDLK_0, Key::Digit0},        {SDLK_9, Key::Digit9},
        {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},     {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},     {SDLK_BACKQUOTE, Key::Backquote},
    };
    Keyboard& keyboard = scene.System<Keyboard>();
    // Each key is released before the next is pressed. Return and keypad Enter share Key::Return,
    // so without the release the second would arrive as a key already held and show no new press.
    for (const auto& c : cases) {
        // Adds the SDL key name to failure messages, since the loop reports the same lines for all
        // cases.
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        Push(SDL_KEYDOWN, c.sdl);
        ASSERT_TRUE(window->PumpEvents(keyboard, pointers));
        scene.Tick(0.0f);
        EXPECT_TRUE(keyboard.GetKeyDown(c.key));
        Push(SDL_KEYUP, c.sdl);
        ASSERT_TRUE(window->PumpEvents(keyboard, pointers));
        scene.Tick(0.0f);
        EXPECT_FALSE(keyboard.GetKey(c.key));
    }
}

TEST_F(WindowKeys, ClosingTheWindowStillEndsTheLoop) {
    Keyboard& keyboard = scene.System<Keyboard>();
    Push(SDL_KEYDOWN, SDLK_SPACE);
    // Built by hand because Push fills in the key fields. It is queued after the space press, and
    // both are handled by the one pump below.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // False tells the caller to stop its loop.
    EXPECT_FALSE(window->PumpEvents(keyboard, pointers));
    scene.Tick(0.0f);
    EXPECT_TRUE(keyboard.GetKeyDown(Key::Space)) << "keys pressed with the close are still reported";
}

} // namespace

TEST_F(WindowKeys, TheMouseReachesThePointersAtItsPlaceInTheFrameButTouchCopiesDoNot) {
    Keyboard& keyboard = scene.System<Keyboard>();
    PushMouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    PushMouse(SDL_MOUSEMOTION, 31, 42);
    PushMouse(SDL_MOUSEBUTTONUP, 32, 44);
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID); // SDL's copy of a touch
    ASSERT_TRUE(window->PumpEvents(keyboard, pointers));
    // No tick is needed: pointer changes can be taken straight after the pump, unlike key changes,
    // which wait for the next frame.
    const auto events = pointers.Take();
    // Four events were pushed and the touch copy is dropped, leaving three. The check is fatal
    // because the lines below index up to 2.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    for (const PointerEvent& event : events) EXPECT_EQ(event.pointer, Pointers::kMouse);
    // The window is exactly the frame's size, so its points are the frame's pixels.
    EXPECT_EQ(events[0].position, glm::vec2(30, 40));
    EXPECT_EQ(events[2].position, glm::vec2(32, 44));
    EXPECT_TRUE(pointers.Take().empty()) << "each change is taken once";
}
