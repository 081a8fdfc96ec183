/*
 * Counts living instances, so with nested ones the simulated crash lasts until the last is
 * destroyed.
 */
#include "engine/io/SimulatedWriteCrash.h"

namespace Engine::IO {
namespace {
int g_activeCount = 0;
}

SimulatedWriteCrash::SimulatedWriteCrash() { ++g_activeCount; }
SimulatedWriteCrash::~SimulatedWriteCrash() { --g_activeCount; }

bool SimulatedWriteCrash::Active() { return g_activeCount > 0; }

} // namespace Engine::IO
