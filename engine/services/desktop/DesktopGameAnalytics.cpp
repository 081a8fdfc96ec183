/*
 * Records game-analytics calls in the shared JSON log under the "gameAnalytics" channel. The
 * "call" field tells the kinds of record apart, and enumerators are written as their lower-case
 * names, not their numbers.
 */
#include "engine/services/desktop/DesktopGameAnalytics.h"

#include "engine/services/desktop/JsonLinesLog.h"

namespace Engine::Services {

void DesktopGameAnalytics::Initialize() { _log->Write("gameAnalytics", {{"call", "initialize"}}); }

void DesktopGameAnalytics::AddProgressionEvent(const ProgressionEvent& event) {
    _log->Write("gameAnalytics",
                {{"call", "progression"}, {"status", ToString(event.status)}, {"progression", event.progression}});
}

// The direction is carried by "flow" alone, and the amount is written with whatever sign it has.
// The float widens to double in the JSON value, so 0.5 stays exact while 0.1 shows extra digits.
void DesktopGameAnalytics::AddResourceEvent(const ResourceEvent& event) {
    _log->Write("gameAnalytics", {{"call", "resource"},
                                  {"flow", ToString(event.flow)},
                                  {"currency", event.currency},
                                  {"amount", event.amount},
                                  {"itemType", event.itemType},
                                  {"itemId", event.itemId}});
}

void DesktopGameAnalytics::AddAdEvent(const AdEvent& event) {
    _log->Write("gameAnalytics", {{"call", "ad"},
                                  {"action", ToString(event.action)},
                                  {"adType", ToString(event.adType)},
                                  {"sdkName", event.sdkName},
                                  {"placement", event.placement}});
}

} // namespace Engine::Services
