#pragma once
#include "engine/services/IGameAnalytics.h"

#include <memory>

namespace Engine::Services {

class JsonLinesLog;

/// The game-analytics service on the desktop: each call becomes a line of the analytics log file.
class DesktopGameAnalytics final : public IGameAnalytics {
public:
    explicit DesktopGameAnalytics(std::shared_ptr<JsonLinesLog> log) : _log(std::move(log)) {}

    void Initialize() override;
    void AddProgressionEvent(const ProgressionEvent& event) override;
    void AddResourceEvent(const ResourceEvent& event) override;
    void AddAdEvent(const AdEvent& event) override;

private:
    std::shared_ptr<JsonLinesLog> _log;
};

} // namespace Engine::Services
