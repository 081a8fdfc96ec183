// The test binary's entry point: no display, no speakers, whatever machine runs it; every test
// checked for what it leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/GameTypes.h"
#include "tests/support/ProcessState.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // As the game does first thing: the types documents name, and the game's layers with them.
    Game::RegisterGameTypes();
    // Last in the list, so that its failures reach the printer: the end of a test is reported to
    // the listeners in reverse order.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestSupport::ProcessStateCheck);
    return RUN_ALL_TESTS();
}
