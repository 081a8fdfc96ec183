// What a wait may poll. GCC 12 destroys a lambda built inside a co_await expression twice, so a
// predicate owning a share of a routine's state released it twice, freeing it under the routine
// (the review request's use after free); such a predicate is refused, and one reading the
// routine's locals by reference does the same work.
#include "engine/async/UntilWait.h"

#include "engine/async/CancellationSource.h"
#include "engine/async/TaskScheduler.h"
#include "tests/engine/async/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
namespace {

using Testing::FrameDriver;

template <class Predicate>
constexpr bool kPollable = requires(TaskScheduler& tasks, Predicate predicate) { tasks.WaitUntil(std::move(predicate)); };

TEST(UntilWait, APredicateThatOwnsWhatItCapturesIsRefused) {
    const auto shared = std::make_shared<int>(1);
    const std::string text = "a label";
    const std::function<bool()> check = [] { return true; };
    int count = 0;
    EXPECT_FALSE(kPollable<decltype([shared] { return *shared > 0; })>);
    EXPECT_FALSE(kPollable<decltype([text] { return text.empty(); })>);
    EXPECT_FALSE(kPollable<decltype([check] { return check(); })>);
    EXPECT_FALSE(kPollable<std::function<bool()>>);
    EXPECT_TRUE(kPollable<decltype([&shared] { return *shared > 0; })>);
    EXPECT_TRUE(kPollable<decltype([&count] { return count > 0; })>);
    EXPECT_TRUE(kPollable<decltype([count] { return count > 0; })>) << "a plain value owns nothing";
    EXPECT_TRUE(kPollable<decltype([] { return true; })>);
}

// A service's answer comes in a later frame, through a callback that may outlive the routine: the
// two share it, and the wait reads it through the routine's frame.
Task AwaitAnswer(TaskScheduler& tasks, CancellationToken token, std::function<void()>& deliver,
                 std::weak_ptr<std::optional<int>>& watched, int& read) {
    auto answer = std::make_shared<std::optional<int>>();
    watched = answer;
    deliver = [answer] { *answer = 7; };
    co_await tasks.WaitUntil([&answer] { return answer->has_value(); }, token);
    read = **answer;
}

TEST(UntilWait, AnAnswerSharedWithACallbackIsReadAfterTheWaitAndReleasedOnceByBoth) {
    struct Case {
        const char* name;
        bool cancelledFirst;
        int read;
        TaskStatus status;
    };
    const Case cases[] = {
        {"answered", false, 7, TaskStatus::Completed},
        {"stopped, then answered late", true, 0, TaskStatus::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskScheduler tasks;
        FrameDriver loop{tasks};
        CancellationSource lifetime;
        std::function<void()> deliver;
        std::weak_ptr<std::optional<int>> watched;
        int read = 0;
        const Task task = AwaitAnswer(tasks, lifetime.Token(), deliver, watched, read);
        loop.Frame();
        if (c.cancelledFirst) {
            lifetime.Cancel();
            loop.Frame();
            EXPECT_FALSE(watched.expired()) << "the callback still holds its share";
        }
        deliver();
        loop.Frame();
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(task.Status(), c.status);
        EXPECT_EQ(watched.use_count(), 1) << "only the callback's share is left";
        deliver = nullptr;
        EXPECT_TRUE(watched.expired());
    }
}

} // namespace
} // namespace Engine
