// The glue to the store's review: a request, then a launch with what it returned; each failure is
// one error line, and a launch never waits for a request that failed.
#include "game/Features/UI/Review/ReviewService.h"

#include "engine/core/GameObject.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Engine::Services::ReviewErrorCode;
using Game::UISystem::ReviewService;

class ReviewServiceTest : public ShopTesting::ShopTest {
protected:
    void SetUp() override {
        Build({}, {}, [this] { review = &scene->CreateObject("Review").AddComponent<ReviewService>(); });
        // This scene has no coin shop popup, which the shop's references say; only the review's lines count.
        log.Clear();
    }
    ReviewService* review = nullptr;
    Engine::CancellationSource routines;
};

TEST_F(ReviewServiceTest, ARequestThenALaunchEndEachAsTheServiceSays) {
    struct Case {
        const char* name;
        ReviewErrorCode request;
        ReviewErrorCode launch;
        bool launched;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"both succeed", ReviewErrorCode::NoError, ReviewErrorCode::NoError, true, {}},
        {"the request fails", ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, false,
         {"Google Review API: ErrorRequestingFlow"}},
        {"no store", ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, false,
         {"Google Review API: PlayStoreNotFound"}},
        {"the launch fails", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, true,
         {"Google Review API: ErrorLaunchingFlow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes->reviewService->requestError = c.request;
        fakes->reviewService->launchError = c.launch;
        fakes->reviewService->requestDelivery = Engine::Services::FakeDelivery::AfterFrames(4);
        const Engine::Task request = review->CreateRequestForAndroid(routines.Token());
        const Engine::Task launch = review->PromptReview(routines.Token());
        Frames(3);
        EXPECT_TRUE(fakes->reviewService->launched.empty()) << "the launch waits for the request to end";
        Frames(10);
        EXPECT_EQ(request.Status(), Engine::TaskStatus::Completed);
        EXPECT_EQ(launch.Status(), Engine::TaskStatus::Completed) << "it never waits on a request that failed";
        EXPECT_EQ(fakes->reviewService->launched.size(), c.launched ? 1u : 0u);
        EXPECT_FALSE(review->HasReviewInfo()) << "a launch lets go of the information; a failure keeps none";
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), c.errors);
        Restart();
        SetUp();
    }
}

} // namespace
