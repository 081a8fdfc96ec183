#include "engine/async/WaitNode.h"

#include "engine/async/TaskScheduler.h"
#include "tests/support/ProgrammerError.h"

#include <utility>

namespace Engine {
namespace {

// The compiler moves a co_await operand into the frame, so a test cannot await a wait it still
// holds; this one, awaited, links another that the test keeps instead.
class LinkHeld final : public WaitNode {
public:
    LinkHeld(TaskScheduler& tasks, LinkHeld* held) : WaitNode(tasks, WaitPoint::Update, {}), _held(held) {}
    LinkHeld(LinkHeld&&) = default;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting) { (_held ? _held : this)->Suspend(awaiting); }
    void await_resume() const {}

private:
    bool Advance(float, float) override { return true; }
    LinkHeld* _held;
};

Task AwaitHeld(TaskScheduler& tasks, LinkHeld& held) { co_await LinkHeld(tasks, &held); }

TEST(WaitNodeDeathTest, MovingAWaitAfterItWasAwaitedStops) {
    TaskScheduler tasks;
    LinkHeld held(tasks, nullptr);
    AwaitHeld(tasks, held);
    EXPECT_PROGRAMMER_ERROR(LinkHeld moved(std::move(held)), "a wait was moved after it was awaited");
    tasks.ResumeEndOfFrame();
    tasks.ResumeUpdate(0.02f, 0.02f); // the task ends here, where nothing stopped it
}

} // namespace
} // namespace Engine
