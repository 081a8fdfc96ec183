#include "engine/io/SimulatedWriteCrash.h"

namespace Engine::IO {
namespace {
// The live seam's steps still to land; negative while none is alive. One seam at a time.
int g_stepsLeft = -1;
bool g_reached = false;
} // namespace

SimulatedWriteCrash::SimulatedWriteCrash(int landedSteps) {
    g_stepsLeft = landedSteps;
    g_reached = false;
}

SimulatedWriteCrash::~SimulatedWriteCrash() {
    g_stepsLeft = -1;
    g_reached = false;
}

bool SimulatedWriteCrash::Reached() const { return g_reached; }

bool SimulatedWriteCrash::StopsNextStep() {
    if (g_stepsLeft < 0) return false;
    if (g_stepsLeft > 0 && !g_reached) {
        --g_stepsLeft;
        return false;
    }
    g_reached = true;
    return true;
}

} // namespace Engine::IO
