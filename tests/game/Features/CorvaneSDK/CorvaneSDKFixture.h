#pragma once
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/fake/FakeServices.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CorvaneSDKTesting {

using Game::CorvaneSDK::CorvaneSDK;
using Game::CorvaneSDK::CorvaneSDKSettings;
using Game::CorvaneSDK::Firebase::RemoteDataContainer;

/// Settings whose every value is distinct, so a test sees which one reached a service.
inline std::unique_ptr<CorvaneSDKSettings> DistinctSettings() {
    auto settings = std::make_unique<CorvaneSDKSettings>();
    settings->androidToken = "a-token";
    settings->iosToken = "i-token";
    settings->adjustEnvironment = Engine::Services::AttributionEnvironment::Production;
    settings->adjustLogLevel = Engine::Services::AttributionLogLevel::Warn;
    settings->androidBannerAdUnitId = "a-banner";
    settings->iosBannerAdUnitId = "i-banner";
    settings->androidInterstitialAdUnitId = "a-interstitial";
    settings->iosInterstitialAdUnitId = "i-interstitial";
    settings->androidRewardedAdUnitId = "a-rewarded";
    settings->iosRewardedAdUnitId = "i-rewarded";
    return settings;
}

/// A container holding the authored values of these tests.
inline std::shared_ptr<RemoteDataContainer> AuthoredValues() {
    auto authored = std::make_shared<RemoteDataContainer>();
    authored->ShopItemDatas = R"({"Gems":[],"Bundles":[]})";
    authored->RewardedEnergyData = R"({"datas":[{"min":4,"max":10,"incrementOnLose":2}]})";
    authored->IAPCoinOffersPopup = R"({"CoinOffers":["coins_small"]})";
    authored->ShowReviewPrompt = 3;
    return authored;
}

inline std::vector<std::string> AsFields(const RemoteDataContainer& c) {
    return {c.ShopItemDatas, c.RewardedEnergyData, c.IAPCoinOffersPopup, std::to_string(c.ShowReviewPrompt)};
}

/// Loads a facade over `fakes` with the distinct settings into `scene`, as a scene document would.
inline CorvaneSDK& LoadSdk(Engine::Scene& scene, Engine::Services::FakeServices& fakes,
                           std::shared_ptr<RemoteDataContainer> container, const std::string& name = "CorvaneSDK") {
    scene.BeginLoad();
    CorvaneSDK& created =
        scene.CreateObject(name).AddComponent<CorvaneSDK>(fakes.Bundle(), *DistinctSettings(), std::move(container));
    scene.EndLoad();
    return created;
}

/// A scene with fake services and one facade over them, run in frames of half a second. The log
/// is captured for the whole test, scene teardown included.
class CorvaneSDKTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.5f;

    CorvaneSDK& CreateSdk(Engine::Services::Platform platform = Engine::Services::Platform::Android,
                          const std::string& name = "CorvaneSDK") {
        fakes.platform = platform;
        return LoadSdk(scene, fakes, container, name);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(kFrame);
    }

    /// Ticks until `done` holds, at most `limit` frames; answers whether it came to hold.
    template <class Done>
    bool TickUntil(Done done, int limit = 200) {
        for (int i = 0; i < limit && !done(); ++i) scene.Tick(kFrame);
        return done();
    }

    bool Called(const std::string& call) const {
        const auto& calls = fakes.journal->Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    Engine::LogCapture log;
    Engine::Scene scene;
    Engine::Services::FakeServices fakes{scene.Tasks()};
    std::shared_ptr<RemoteDataContainer> container = AuthoredValues();
};

} // namespace CorvaneSDKTesting
