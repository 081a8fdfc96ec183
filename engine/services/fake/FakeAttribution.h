/*
 * Stores the attribution start configuration and the ad revenues it receives, after noting each
 * call in the shared journal.
 */
#pragma once
#include "engine/services/IAttribution.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Services {

/// An attribution service that keeps what it was given.
class FakeAttribution final : public IAttribution {
public:
    explicit FakeAttribution(std::shared_ptr<FakeJournal> journal) : _journal(std::move(journal)) {}

    void Start(const AttributionConfig& config) override {
        _journal->Record("Attribution.Start");
        // A second start replaces the first configuration; the journal still shows both calls.
        started = config;
    }
    void TrackAdRevenue(const AdRevenue& revenue) override {
        _journal->Record("Attribution.TrackAdRevenue");
        revenues.push_back(revenue);
    }

    // Empty until Start has got past the journal, so a start scripted to fail leaves it empty.
    std::optional<AttributionConfig> started;
    std::vector<AdRevenue> revenues;

private:
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
