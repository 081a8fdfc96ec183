/*
 * Checks when the analytics service is initialized: at once on Android and desktop, but on an
 * iPhone only after the tracking request has been answered, whatever the answer. Fake services
 * deliver that answer some frames later and write their calls into one journal, which gives the
 * order to compare.
 */
#include "game/Features/CorvaneSDK/GameAnalyticsSystem/GameAnalyticsInitializer.h"

#include "engine/core/Scene.h"
#include "engine/services/fake/FakeServices.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Services;
using Strings = std::vector<std::string>;

// The answer decides nothing but the moment: even Denied and NotDetermined must lead to
// initialization.
TEST(GameAnalyticsInitializer, StartsTheServiceOnceAtOnceOrOnAnIPhoneAfterAnyAnswerToTheTrackingRequest) {
    struct Case {
        Platform platform;
        TrackingAuthorizationStatus answer;
        Strings calls;
    };
    const Strings asked{"TrackingAuthorization.Request", "GameAnalytics.Initialize"};
    const Case cases[] = {
        {Platform::Android, TrackingAuthorizationStatus::Denied, {"GameAnalytics.Initialize"}},
        {Platform::Desktop, TrackingAuthorizationStatus::Denied, {"GameAnalytics.Initialize"}},
        {Platform::IPhone, TrackingAuthorizationStatus::NotDetermined, asked},
        {Platform::IPhone, TrackingAuthorizationStatus::Restricted, asked},
        {Platform::IPhone, TrackingAuthorizationStatus::Denied, asked},
        {Platform::IPhone, TrackingAuthorizationStatus::Authorized, asked},
    };
    for (const Case& c : cases) {
        Engine::Scene scene;
        FakeServices fakes(scene.Tasks(), c.platform);
        fakes.trackingAuthorization->answer = c.answer;
        // With the answer due after two frames, the five ticks below leave room for it and for any
        // wrong second call.
        fakes.trackingAuthorization->delivery = FakeDelivery::AfterFrames(2);
        scene.CreateObject("GameAnalytics").AddComponent<Game::CorvaneSDK::GameAnalyticsInitializer>(fakes.Bundle());
        for (int i = 0; i < 5; ++i) scene.Tick(0.1f);
        // The whole journal is compared, so a repeated or misplaced call fails too.
        EXPECT_EQ(fakes.journal->Calls(), c.calls) << static_cast<int>(c.platform) << " " << static_cast<int>(c.answer);
    }
}

TEST(GameAnalyticsInitializer, AnAnswerArrivingAfterTheComponentIsGoneIsDropped) {
    Engine::Scene scene;
    FakeServices fakes(scene.Tasks(), Platform::IPhone);
    fakes.trackingAuthorization->delivery = FakeDelivery::AfterFrames(3);
    Engine::GameObject& object = scene.CreateObject("GameAnalytics");
    object.AddComponent<Game::CorvaneSDK::GameAnalyticsInitializer>(fakes.Bundle());
    scene.Tick(0.1f);
    // One of three frames has passed, so the request is still open when its component goes; the
    // later ticks run past the due frame.
    scene.Destroy(object);
    for (int i = 0; i < 5; ++i) scene.Tick(0.1f);
    EXPECT_EQ(fakes.gameAnalytics->initializations, 0);
}

} // namespace
