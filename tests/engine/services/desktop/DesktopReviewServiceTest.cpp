/*
 * Drives the simulated review flow through a real scene: two requests are answered over ticks,
 * then the information from each is used to launch the sheet. The callbacks just store what they
 * hear, so the checks between ticks show when an answer arrives as well as what it says.
 */
#include "engine/services/desktop/DesktopReviewService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Engine::Services;

TEST(DesktopReviewService, ARequestIsGrantedAndALaunchWithItsInformationShowsTheSheet) {
    Engine::LogCapture log;
    Engine::Scene scene;
    DesktopReviewService review(scene.Tasks());
    std::optional<ReviewErrorCode> requested, launched, stale;
    std::optional<ReviewInfo> info, older;
    review.RequestReviewFlow([&](ReviewErrorCode, std::optional<ReviewInfo> got) { older = got; });
    review.RequestReviewFlow([&](ReviewErrorCode code, std::optional<ReviewInfo> got) {
        requested = code;
        info = got;
    });
    EXPECT_FALSE(requested.has_value()) << "never inside the call";
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    ASSERT_EQ(requested, ReviewErrorCode::NoError);
    ASSERT_TRUE(info && older);

    // The older information goes first and is refused. The refusal must not use up the newer
    // information, which is launched before any tick.
    review.LaunchReviewFlow(*older, [&](ReviewErrorCode code) { stale = code; });
    review.LaunchReviewFlow(*info, [&](ReviewErrorCode code) { launched = code; });
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_EQ(stale, ReviewErrorCode::InvalidReviewInfo) << "only the latest request's information is known";
    EXPECT_EQ(launched, ReviewErrorCode::NoError);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Info),
              std::vector<std::string>{"Review simulator: the store's rating sheet was shown and closed."});
}

} // namespace
