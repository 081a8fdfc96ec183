/*
 * Records attribution calls in the shared JSON log under the "attribution" channel, with a "call"
 * field telling a start from a revenue report. Nothing here checks that Start came before a
 * report.
 */
#include "engine/services/desktop/DesktopAttribution.h"

#include "engine/services/desktop/JsonLinesLog.h"

namespace Engine::Services {

void DesktopAttribution::Start(const AttributionConfig& config) {
    // The token is a secret: the log tells only whether one was given.
    _log->Write("attribution", {{"call", "start"},
                                {"hasAppToken", !config.appToken.empty()},
                                {"environment", ToString(config.environment)},
                                {"logLevel", ToString(config.logLevel)}});
}

void DesktopAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    // Each inner pair begins with a string, which makes nlohmann's initializer list an object, not
    // an array of arrays.
    _log->Write("attribution", {{"call", "adRevenue"},
                                {"source", revenue.source},
                                {"revenue", revenue.revenue},
                                {"currency", revenue.currency},
                                {"network", revenue.network},
                                {"unit", revenue.unit},
                                {"placement", revenue.placement}});
}

} // namespace Engine::Services
