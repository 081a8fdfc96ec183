#pragma once
#include "engine/async/AllWait.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CountWait.h"
#include "engine/async/SecondsWait.h"
#include "engine/async/Task.h"
#include "engine/async/UntilWait.h"
#include "engine/async/WaitNode.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// The waits of one scene's tasks, and the three passes of the frame loop that resume them.
///
/// Passes. The frame loop calls ResumeFixedStep once per physics step (none while the time scale is
/// 0), ResumeUpdate once per frame after the Update hooks, and ResumeEndOfFrame once per frame near its
/// end; a frame ends when ResumeEndOfFrame returns. A pass visits the waits in the order they began.
/// Waits that begin during a pass (a resumed task waiting again, a task started from one) are left
/// for later passes. Passes must not be nested, and the scheduler must not be destroyed inside one.
///
/// Counting, for a wait that begins in frame k:
///   DelayPhysicsSteps(n)      resumes in the n-th ResumeFixedStep that begins after the wait began
///                             (begun in frame k's Update: the n-th step of frames k+1, k+2, ...;
///                             begun in a FixedUpdate hook: that step's own pass is the first).
///   DelayFrames(n)            resumes in the ResumeUpdate of frame k+n; NextFrame() is DelayFrames(1).
///   Delay(s), DelayUnscaled(s)
///                             adds the scaled (or unscaled) delta of each ResumeUpdate of frames
///                             k+1, k+2, ... and resumes in the first one at which the sum reaches s.
///                             The sum is kept in double and may fall short of s by one part in a
///                             million (SecondsWait::kRoundingTolerance), so 50 frames of 0.02f end a
///                             1 s delay on the 50th frame.
///   WaitUntil(p)              checks p when awaited and continues at once if it holds; otherwise polls
///                             it in the ResumeUpdate of frames k+1, k+2, ... and resumes in the first
///                             one where it holds.
///   EndOfFrame()              resumes in the first ResumeEndOfFrame that begins after the wait began:
///                             frame k's own, unless the wait began inside it.
///   WhenAll(tasks)            resumes as soon as the last of the tasks completes, inside whichever pass
///                             completed it.
/// A count or length of zero or less continues at once. With the time scale at 0 the loop passes a
/// scaled delta of 0 and runs no physics steps, so scaled and physics waits stand still while
/// unscaled, frame and end-of-frame waits go on.
///
/// Cancellation. At every pass, before anything else is done to a wait, a wait whose token is cancelled
/// stops its task (status Cancelled; the code after the wait never runs; the frame and its locals are
/// destroyed there and then). So a task is stopped at the first pass of any kind after its token is
/// cancelled, even if that pass would have resumed it. Awaiting with a cancelled token stops at once.
///
/// Ownership. A suspended task is owned by what it waits on: a wait here, or the task it awaits.
/// Destroying the scheduler stops every task waiting here, and with them the tasks awaiting those,
/// each frame destroyed exactly once. Nothing is allocated per pass.
class TaskScheduler {
public:
    TaskScheduler() = default;
    /// Stops every waiting task (status Cancelled), in the order their waits began.
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// Waits `steps` physics steps.
    CountWait DelayPhysicsSteps(int steps, CancellationToken token = {}) {
        return CountWait(*this, WaitPoint::FixedStep, steps, std::move(token));
    }
    /// Waits `seconds` of scaled time.
    SecondsWait Delay(float seconds, CancellationToken token = {}) {
        return SecondsWait(*this, seconds, true, std::move(token));
    }
    /// Waits `seconds` of unscaled time.
    SecondsWait DelayUnscaled(float seconds, CancellationToken token = {}) {
        return SecondsWait(*this, seconds, false, std::move(token));
    }
    /// Waits `frames` frames.
    CountWait DelayFrames(int frames, CancellationToken token = {}) {
        return CountWait(*this, WaitPoint::Update, frames, std::move(token));
    }
    /// Waits until the next frame's update point.
    CountWait NextFrame(CancellationToken token = {}) { return DelayFrames(1, std::move(token)); }
    /// Waits until `predicate` holds; it is called on the main thread, once per frame at most. It
    /// owns nothing (see PollablePredicate): capture the routine's locals by reference.
    template <PollablePredicate Predicate>
    UntilWait<Predicate> WaitUntil(Predicate predicate, CancellationToken token = {}) {
        return UntilWait<Predicate>(*this, std::move(predicate), std::move(token));
    }
    /// Waits until every one of `tasks` has completed.
    AllWait WhenAll(std::vector<Task> tasks, CancellationToken token = {}) {
        return AllWait(*this, std::move(tasks), std::move(token));
    }
    /// Waits until the end-of-frame point.
    CountWait EndOfFrame(CancellationToken token = {}) {
        return CountWait(*this, WaitPoint::EndOfFrame, 1, std::move(token));
    }

    /// Called once per physics step: counts and resumes the physics-step waits.
    void ResumeFixedStep();
    /// Called once per frame after the Update hooks: counts and resumes the seconds, frame and
    /// predicate waits. Negative deltas count as 0.
    void ResumeUpdate(float scaledDelta, float unscaledDelta);
    /// Called once per frame near its end: resumes the end-of-frame waits, then ends the frame.
    void ResumeEndOfFrame();

    /// How many tasks are suspended on this scheduler's waits.
    std::size_t WaitingCount() const { return _count; }

private:
    friend class WaitNode;

    void Link(WaitNode& wait);
    void Unlink(WaitNode& wait);
    void RunPass(WaitPoint point, float scaledDelta, float unscaledDelta);

    WaitNode* _head = nullptr;
    WaitNode* _tail = nullptr;
    WaitNode* _cursor = nullptr;  // the next wait the current pass visits; kept right when waits leave
    std::size_t _count = 0;
    std::uint64_t _pass = 0;
    std::uint64_t _frame = 0;
    bool _inPass = false;
};

} // namespace Engine
