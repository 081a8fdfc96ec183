/*
 * Collects the three kinds of game-analytics event in one list, so their relative order survives,
 * and counts initialisations. The event methods all go through Keep, which notes the call before
 * storing the event.
 */
#pragma once
#include "engine/services/IGameAnalytics.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>
#include <vector>

namespace Engine::Services {

/// A game-analytics service that keeps every event and counts its initialisations.
class FakeGameAnalytics final : public IGameAnalytics {
public:
    explicit FakeGameAnalytics(std::shared_ptr<FakeJournal> journal) : _journal(std::move(journal)) {}

    void Initialize() override {
        _journal->Record("GameAnalytics.Initialize");
        // Reached only when the journal does not throw, so an initialisation scripted to fail is
        // not counted.
        ++initializations;
    }
    void AddProgressionEvent(const ProgressionEvent& event) override { Keep("GameAnalytics.Progression", event); }
    void AddResourceEvent(const ResourceEvent& event) override { Keep("GameAnalytics.Resource", event); }
    void AddAdEvent(const AdEvent& event) override { Keep("GameAnalytics.Ad", event); }

    int initializations = 0;
    std::vector<GameAnalyticsEvent> events;

private:
    void Keep(const std::string& call, GameAnalyticsEvent event) {
        _journal->Record(call);
        events.push_back(std::move(event));
    }

    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
