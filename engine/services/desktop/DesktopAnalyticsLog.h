#pragma once
#include "engine/services/IAnalyticsLog.h"

#include <memory>

namespace Engine::Services {

class JsonLinesLog;

/// The analytics event log on the desktop: each event becomes a line of the analytics log file.
class DesktopAnalyticsLog final : public IAnalyticsLog {
public:
    explicit DesktopAnalyticsLog(std::shared_ptr<JsonLinesLog> log) : _log(std::move(log)) {}

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::shared_ptr<JsonLinesLog> _log;
};

} // namespace Engine::Services
