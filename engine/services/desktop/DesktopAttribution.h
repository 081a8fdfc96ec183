#pragma once
#include "engine/services/IAttribution.h"

#include <memory>

namespace Engine::Services {

class JsonLinesLog;

/// The attribution service on the desktop: its start (without the token) and each revenue report
/// become lines of the analytics log file.
class DesktopAttribution final : public IAttribution {
public:
    explicit DesktopAttribution(std::shared_ptr<JsonLinesLog> log) : _log(std::move(log)) {}

    void Start(const AttributionConfig& config) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    std::shared_ptr<JsonLinesLog> _log;
};

} // namespace Engine::Services
