#include "game/Features/Main/BusSystem.h"

namespace Game::Main {

#define GAME_MAIN_BUS_DEFINE_RAISER(name, parameters, arguments)                                               \
    void BusSystem::Call##name parameters { name.Raise arguments; }
GAME_MAIN_BUS_EVENTS(GAME_MAIN_BUS_DEFINE_RAISER)
#undef GAME_MAIN_BUS_DEFINE_RAISER

namespace {

// Whether each event has a handler, parallel to kEventNames (both come from the same list).
#define GAME_MAIN_BUS_HAS_HANDLERS(name, parameters, arguments) +[] { return !BusSystem::name.Empty(); },
constexpr std::array kHasHandlers{GAME_MAIN_BUS_EVENTS(GAME_MAIN_BUS_HAS_HANDLERS)};
#undef GAME_MAIN_BUS_HAS_HANDLERS

} // namespace

std::vector<std::string_view> BusSystem::EventsWithHandlers() {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kHasHandlers.size(); ++i) {
        if (kHasHandlers[i]()) names.push_back(kEventNames[i]);
    }
    return names;
}

} // namespace Game::Main
