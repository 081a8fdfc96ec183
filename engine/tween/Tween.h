#pragma once
#include "engine/core/Object.h"
#include "engine/tween/EaseCurve.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace Engine::Tweening {

class Sequence;
class TweenManager;

/// How a tween with more than one loop plays the next one: from the start again, or backwards.
enum class LoopType { Restart, Yoyo };

using TweenCallback = std::function<void()>;
/// A caller's name for a group of tweens, for killing them together. Empty names nothing.
using TweenId = std::variant<std::monostate, int, std::string>;

/// One animation over time: a value tween, a path, a shake or a sequence of them. Its timeline is
/// its delay, then `loops` loops of its duration each. It is made through a TweenManager, which
/// advances it every frame until it completes or is killed, and then drops it.
///
/// Callbacks: OnStart once, when the delay is over; OnUpdate after every advance that moved it;
/// OnStepComplete at the end of every loop; OnComplete at the end of the last loop; OnKill when it
/// is killed, which completion does right after OnComplete unless auto-kill is off.
///
/// Life: a tween dies silently (no callback at all) as soon as its target or its linked object is
/// destroyed, so no callback ever runs for a dead object. Kill and Complete may be called from any
/// callback; the manager only flags the tween and removes it after its pass.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// A point of the timeline counts as reached when short of it by at most this fraction: float
    /// frame times sum short (50 frames of 0.02f are 0.99999998 s), and a 1 s tween should end on
    /// the 50th.
    static constexpr double kRoundingTolerance = 1e-6;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Stops the tween for good. With `complete`, it first jumps to its end (OnComplete runs);
    /// OnKill runs in both cases. Nothing happens to a tween already killed.
    void Kill(bool complete = false);
    /// Jumps to the end of the last loop (of the current one when loops are endless), running
    /// OnUpdate, OnStepComplete and OnComplete, then OnKill when auto-kill is on.
    void Complete();
    /// Holds the tween where it is until Play.
    void Pause();
    /// Lets a paused tween go on.
    void Play();
    /// Back to the start value and the start of the delay, playing; for a tween kept with auto-kill
    /// off. Start values read when it first started are kept.
    void Restart();

    /// Not yet killed (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const { return _complete; }
    /// Placed in a sequence, which then drives it; it cannot be controlled on its own.
    bool IsNested() const { return _parent != nullptr; }

    /// Seconds of one loop (for a speed-based tween, worked out when it starts).
    float Duration() const { return _duration; }
    LoopType GetLoopType() const { return _loopType; }
    /// Loops played to their end so far.
    int CompletedLoops() const { return _completedLoops; }
    /// Seconds of its own timeline played so far, delay included.
    double Elapsed() const { return _elapsed; }
    /// Delay plus every loop; infinite for endless loops.
    double FullLength() const;
    bool UsesUnscaledTime() const { return _unscaled; }
    bool AutoKill() const { return _autoKill; }
    const EaseCurve& GetEase() const { return _ease; }

protected:
    Tween() = default;

    /// Reads start values; runs once, when the delay is over (or at a jump to the end before that).
    virtual void Startup() {}
    /// Shows the tween at eased progress `eased` of a loop (0 start, 1 end; may leave 0..1).
    virtual void Render(float eased) = 0;
    /// Loop `loop` (1 or more) begins.
    virtual void BeginLoop(int /*loop*/) {}
    /// The tween is being killed with callbacks: a sequence passes it on to its tweens.
    virtual void KillChildren() {}
    /// What a speed-based tween covers at the speed given as its duration; negative: not supported.
    virtual double Distance() const { return -1.0; }

    /// Seconds from a caller: NaN and negatives become 0 (NaN with a warning naming `what`).
    static float Seconds(float value, const char* what);
    /// Runs a callback unless the tween's objects are dead. It runs a copy, so the callback may
    /// replace itself.
    void Invoke(const TweenCallback& callback) const;
    /// Whether the target and the linked object (when set) are still alive.
    bool ObjectsAlive() const;
    bool Killed() const { return _killed; }
    bool Started() const { return _started; }

    // Settings, written by TweenOptions.
    float _delay = 0.0f;
    float _duration = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    EaseCurve _ease;
    bool _unscaled = false;
    bool _autoKill = true;
    bool _speedBased = false;
    TweenId _id;
    ObjectId _target;
    ObjectId _link;
    TweenCallback _onStart;
    TweenCallback _onUpdate;
    TweenCallback _onStepComplete;
    TweenCallback _onComplete;
    TweenCallback _onKill;

private:
    friend class TweenManager;
    friend class Sequence;

    struct Place {
        int loop;
        double local; // seconds into that loop
    };

    /// One frame of `delta` seconds, from the manager.
    void Advance(double delta);
    /// Plays forward to `elapsed` seconds of the timeline, with every callback on the way.
    void Goto(double elapsed);
    /// Goes back to `elapsed` quietly (no callbacks): a sequence playing backwards or restarting.
    void Rewind(double elapsed);
    void Begin();
    void RenderAt(Place place);
    Place Locate(double elapsed) const;
    int EffectiveLoops() const;
    bool Halted() const { return _killed || _complete; }
    /// Lands on `place` as the end of the timeline: OnUpdate, OnStepComplete, then Finish.
    void EndAt(Place place);
    void Finish();
    void KillNow(bool withCallbacks);
    /// Refuses control of a tween that a sequence drives, with a warning naming the operation.
    bool RefuseNested(const char* operation) const;

    Tween* _parent = nullptr;
    double _elapsed = 0.0;
    int _completedLoops = 0;
    bool _started = false;
    bool _startFired = false;
    bool _paused = false;
    bool _complete = false;
    bool _killed = false;
};

/// The chainable settings of every tween kind, returning the tween's own type so that kind-specific
/// options can follow: `Move(t, end, 1).SetDelay(0.5f).SetEase(Ease::OutCubic).From(start)`.
/// Settings are meant to be made before the tween starts (and before it joins a sequence).
template <class Self>
class TweenOptions : public Tween {
public:
    Self& SetDelay(float seconds) {
        _delay = Seconds(seconds, "delay");
        return Me();
    }
    /// `loops` loops (-1: endless; 0 or other negatives count as 1), keeping the loop type.
    Self& SetLoops(int loops) {
        _loops = loops == -1 || loops > 0 ? loops : 1;
        return Me();
    }
    Self& SetLoops(int loops, LoopType type) {
        _loopType = type;
        return SetLoops(loops);
    }
    Self& SetEase(EaseCurve ease) {
        _ease = std::move(ease);
        return Me();
    }
    /// Follow the unscaled clock, which runs on while the time scale is 0.
    Self& SetUnscaledTime(bool unscaled = true) {
        _unscaled = unscaled;
        return Me();
    }
    /// Read the duration as a speed in units (degrees for rotations) per second; value and path
    /// tweens work their duration out from the distance when they start.
    Self& SetSpeedBased(bool speedBased = true) {
        _speedBased = speedBased;
        return Me();
    }
    /// Off: a completed tween stays (paused at its end) until it is killed or restarted.
    Self& SetAutoKill(bool autoKill) {
        _autoKill = autoKill;
        return Me();
    }
    Self& SetId(TweenId id) {
        _id = std::move(id);
        return Me();
    }
    /// The object this tween belongs to: kill-by-target finds it by this, and it dies with it.
    Self& SetTarget(const Object& target) {
        _target = target.Id();
        return Me();
    }
    /// An object the tween reaches into (the one it animates): it dies with it too, silently.
    /// Transform tweens link their transform themselves.
    Self& SetLink(const Object& object) {
        _link = object.Id();
        return Me();
    }
    Self& OnStart(TweenCallback callback) { return Set(_onStart, std::move(callback)); }
    Self& OnUpdate(TweenCallback callback) { return Set(_onUpdate, std::move(callback)); }
    Self& OnStepComplete(TweenCallback callback) { return Set(_onStepComplete, std::move(callback)); }
    Self& OnComplete(TweenCallback callback) { return Set(_onComplete, std::move(callback)); }
    Self& OnKill(TweenCallback callback) { return Set(_onKill, std::move(callback)); }

protected:
    TweenOptions() = default;
    Self& Me() { return static_cast<Self&>(*this); }

private:
    Self& Set(TweenCallback& slot, TweenCallback callback) {
        slot = std::move(callback);
        return Me();
    }
};

} // namespace Engine::Tweening
