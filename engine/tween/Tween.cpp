/*
 * Plays one tween along its timeline: elapsed seconds are mapped to a loop and the time into it,
 * and that place becomes an eased fraction for the derived class to render. Forward moves go
 * through Goto, which fires the callbacks on the way, while backward moves are handed to Rewind
 * and stay quiet. A callback may kill or complete its own tween, so both flags are tested again
 * before a pass goes on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Engine::Tweening {

float Tween::Seconds(float value, const char* what) {
    // NaN compares false with everything, so the clamp below would let it through.
    if (std::isnan(value)) {
        Log::Warning(std::string("A tween was given NaN seconds as its ") + what + "; it uses 0 instead.");
        return 0.0f;
    }
    return value < 0.0f ? 0.0f : value;
}

bool Tween::ObjectsAlive() const {
    const bool targetAlive = _target.IsNull() || ObjectRegistry::IsAlive(_target);
    // Transform tweens link the object they tag, so one look-up usually answers both.
    return targetAlive && (_link == _target || _link.IsNull() || ObjectRegistry::IsAlive(_link));
}

void Tween::Invoke(const TweenCallback& callback) const {
    if (!callback || !ObjectsAlive()) return;
    const TweenCallback call = callback;
    call();
}

bool Tween::RefuseNested(const char* operation) const {
    if (!_parent) return false;
    Log::Warning(std::string("A tween inside a sequence cannot be controlled on its own (") + operation +
                 "); control its sequence instead.");
    return true;
}

int Tween::EffectiveLoops() const { return _duration > 0.0f ? _loops : 1; } // a zero-length loop plays once

double Tween::FullLength() const {
    const int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + static_cast<double>(_duration) * loops;
}

// With a 0.5 s delay and three 1 s loops, 2.75 s maps to loop 2 at 0.25 s. The end maps to the
// full length of the last loop, because a loop 3 at 0 s would show the start value again under
// Restart.
Tween::Place Tween::Locate(double elapsed) const {
    const double run = std::max(0.0, elapsed - _delay);
    if (_duration <= 0.0f) return {0, 0.0};
    const double length = _duration;
    const int loops = EffectiveLoops();
    if (loops > 0 && run >= length * loops * (1.0 - kRoundingTolerance)) return {loops - 1, length};
    // The tolerance can round up to a loop that is a hair away, leaving a negative remainder,
    // hence the max below. The cap keeps the cast within int on endless loops.
    const double done = std::min(std::floor(run / length + kRoundingTolerance), 1e9);
    const int loop = static_cast<int>(done);
    return {loop, std::max(0.0, run - done * length)};
}

void Tween::RenderAt(Place place) {
    float fraction = _duration > 0.0f ? static_cast<float>(place.local / _duration) : 1.0f;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Mirrored before easing, so an odd loop retraces the same curve: 0.25 of the way into it
    // evaluates at 0.75.
    if (_loopType == LoopType::Yoyo && place.loop % 2 == 1) fraction = 1.0f - fraction;
    Render(_ease.Evaluate(fraction));
}

void Tween::Begin() {
    _started = true;
    // Must come before Distance, which measures between the values that Startup settles.
    Startup();
    if (_speedBased) {
        const double distance = Distance();
        if (distance < 0.0) {
            Log::Warning("This kind of tween cannot be speed based; it takes its duration as seconds.");
        } else if (_duration <= 0.0f) {
            Log::Warning("A speed-based tween was given no speed; it ends at once.");
            _duration = 0.0f;
        } else {
            // A distance of 10 at a speed of 5 becomes 2 s.
            _duration = static_cast<float>(distance / _duration);
        }
        _speedBased = false; // the duration is seconds from now on
    }
    if (!_startFired) {
        _startFired = true;
        Invoke(_onStart);
    }
}

void Tween::Advance(double delta) {
    if (_killed || _paused || _complete || _parent) return;
    if (!ObjectsAlive()) {
        _killed = true;
        return;
    }
    Goto(_elapsed + (delta > 0.0 ? delta : 0.0));
}

void Tween::Goto(double elapsed) {
    if (_killed) return;
    if (!ObjectsAlive()) {
        _killed = true;
        return;
    }
    if (elapsed < _elapsed) {
        Rewind(elapsed);
        return;
    }
    if (elapsed < _delay * (1.0 - kRoundingTolerance)) {
        _elapsed = elapsed;
        return;
    }
    const bool wasStarted = _started;
    if (!_started) {
        Begin();
        if (Halted()) return;
    }
    // Read only after Begin, which may have turned a speed into seconds.
    const double end = FullLength();
    const bool reachesEnd = std::isfinite(end) && elapsed >= end * (1.0 - kRoundingTolerance);
    const double target = reachesEnd ? end : elapsed;
    const double before = _elapsed;
    // A tween that has just begun goes on even if no time has passed, so that its first value is
    // shown.
    if (wasStarted && target <= before) return;

    // Going from 0.9 s to 2.2 s with 1 s loops and no delay, loops 0 and 1 are each rendered at
    // their end and reported before loop 2 shows 0.2 s, so a long frame skips no OnStepComplete.
    const Place from = Locate(before);
    const Place to = Locate(target);
    _elapsed = target;
    // Every callback may kill or complete this tween; from then on the pass must not touch it.
    for (int loop = from.loop; loop < to.loop; ++loop) {
        RenderAt({loop, _duration});
        if (Halted()) return;
        _completedLoops = loop + 1;
        Invoke(_onStepComplete);
        if (Halted()) return;
        BeginLoop(loop + 1);
        if (Halted()) return;
    }
    if (reachesEnd) {
        EndAt(to);
        return;
    }
    RenderAt(to);
    if (!Halted()) Invoke(_onUpdate);
}

void Tween::EndAt(Place place) {
    RenderAt(place);
    if (Halted()) return;
    Invoke(_onUpdate);
    if (Halted()) return;
    _completedLoops = place.loop + 1;
    Invoke(_onStepComplete);
    if (Halted()) return;
    Finish();
}

void Tween::Rewind(double elapsed) {
    if (_killed) return;
    if (!ObjectsAlive()) {
        _killed = true;
        return;
    }
    _elapsed = std::max(0.0, elapsed);
    _complete = false;
    if (!_started) return;
    // A point inside the delay maps to loop 0 at 0 s, which shows the start value.
    const Place place = Locate(_elapsed);
    _completedLoops = place.loop;
    RenderAt(place);
}

void Tween::Finish() {
    // Set before OnComplete, so a Complete call from that callback returns at once. A nested tween
    // is not killed here, which lets its sequence rewind it later.
    _complete = true;
    Invoke(_onComplete);
    if (!_killed && !_parent && _autoKill) KillNow(true);
}

void Tween::KillNow(bool withCallbacks) {
    if (_killed) return;
    _killed = true;
    if (!withCallbacks || !ObjectsAlive()) return;
    KillChildren();
    Invoke(_onKill);
}

void Tween::Kill(bool complete) {
    if (_killed || RefuseNested("Kill")) return;
    if (!ObjectsAlive()) {
        _killed = true;
        return;
    }
    if (complete) Complete();
    // Does nothing if completing already killed the tween through auto-kill, so OnKill runs once.
    KillNow(true);
}

void Tween::Complete() {
    if (_killed || _complete || RefuseNested("Complete")) return;
    if (!ObjectsAlive()) {
        _killed = true;
        return;
    }
    if (EffectiveLoops() > 0) {
        Goto(std::numeric_limits<double>::infinity());
        return;
    }
    // Endless loops: end where the current loop ends.
    if (!_started) {
        Goto(_delay);
        if (Halted()) return;
    }
    const Place here = Locate(_elapsed);
    // With a 0.5 s delay and 2 s loops, 5 s lies in loop 2, so the tween ends at 6.5 s.
    _elapsed = _delay + (here.loop + 1.0) * _duration;
    EndAt({here.loop, _duration});
}

void Tween::Pause() {
    if (!RefuseNested("Pause")) _paused = true;
}

void Tween::Play() {
    if (!RefuseNested("Play")) _paused = false;
}

void Tween::Restart() {
    if (_killed || RefuseNested("Restart")) return;
    // _started stays set, so neither Startup nor OnStart runs a second time.
    if (_started) Rewind(0.0);
    _elapsed = 0.0;
    _completedLoops = 0;
    _complete = false;
    _paused = false;
}

bool Tween::IsActive() const { return !_killed && (!_parent || _parent->IsActive()); }

bool Tween::IsPlaying() const { return IsActive() && !_paused && !_complete && (!_parent || _parent->IsPlaying()); }

} // namespace Engine::Tweening
