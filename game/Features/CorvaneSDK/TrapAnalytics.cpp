/*
 * Turns game events into reports for two services, game analytics and the analytics log. Each
 * event first goes through Announce, which writes the console line and looks up the live facade; a
 * null answer ends the event there. Level events and evolving report to both services, while the
 * rewarded-video events go through Plain to the analytics log alone.
 */
#include "game/Features/CorvaneSDK/TrapAnalytics.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"

#include <string>

namespace Game::CorvaneSDK {
namespace {

using Engine::Services::AnalyticsNames;
using Engine::Services::AnalyticsParameter;
using Engine::Services::ProgressionEvent;
using Engine::Services::ProgressionStatus;

/// Writes the console line and answers the services to report to, or null without a facade.
const Engine::Services::Services* Announce(const std::string& eventName) {
    // Logged before the facade lookup, so the console shows the event even when nothing can be
    // reported.
    Engine::Log::Info(eventName);
    const CorvaneSDK* sdk = CorvaneSDK::Instance();
    return sdk ? &sdk->GetServices() : nullptr;
}

// Start, Fail and Complete must share this name for one level, for example "Level_3", so that game
// analytics can match them as one progression.
std::string ProgressionName(int level) { return "Level_" + std::to_string(level); }

AnalyticsParameter LevelParameter(int level) {
    return {std::string(AnalyticsNames::kParameterLevel), std::int64_t{level}};
}

void Plain(const char* eventName) {
    if (const auto* services = Announce(eventName)) services->analyticsLog->LogEvent(eventName);
}

} // namespace

void TrapAnalytics::LevelStart(int level) {
    const auto* services = Announce("Level_Start_" + std::to_string(level));
    if (!services) return;
    services->gameAnalytics->AddProgressionEvent(ProgressionEvent{ProgressionStatus::Start, ProgressionName(level)});
    services->analyticsLog->LogEvent(AnalyticsNames::kEventLevelStart, {LevelParameter(level)});
}

// Game analytics receives an explicit Fail status, whereas the analytics log gets its level-end
// event with the level as the only parameter.
void TrapAnalytics::LevelFail(int level) {
    const auto* services = Announce("Level_Fail_" + std::to_string(level));
    if (!services) return;
    services->gameAnalytics->AddProgressionEvent(ProgressionEvent{ProgressionStatus::Fail, ProgressionName(level)});
    services->analyticsLog->LogEvent(AnalyticsNames::kEventLevelEnd, {LevelParameter(level)});
}

// Evolving from age 3 for 500 coins sends a "Coin" sink of 500 with item "3", completes "Level_3",
// then logs a level-up carrying 3 and 500. The amount is a float in the resource event but stays a
// 64-bit integer in the analytics log.
void TrapAnalytics::Evolve(int level, std::int64_t coinAmount) {
    const auto* services = Announce("Evolve_" + std::to_string(level));
    if (!services) return;
    services->gameAnalytics->AddResourceEvent(Engine::Services::ResourceEvent{
        Engine::Services::ResourceFlow::Sink, "Coin", static_cast<float>(coinAmount), "Evolve", std::to_string(level)});
    services->gameAnalytics->AddProgressionEvent(ProgressionEvent{ProgressionStatus::Complete, ProgressionName(level)});
    services->analyticsLog->LogEvent(
        AnalyticsNames::kEventLevelUp,
        {LevelParameter(level), {std::string(AnalyticsNames::kParameterCurrency), coinAmount}});
}

void TrapAnalytics::RvWatched() { Plain("Rv_Watched"); }
void TrapAnalytics::RvWatched_DoubleCoin() { Plain("Rv_Watched_Double_Coin"); }
void TrapAnalytics::RvWatched_AddGear() { Plain("Rv_Watched_Add_Gear"); }

} // namespace Game::CorvaneSDK
