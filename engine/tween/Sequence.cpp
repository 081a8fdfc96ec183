/*
 * Lays tweens and callbacks on a timeline and plays them from a single playhead. The building
 * calls check that the sequence may still change, and those that take a tween also go through
 * `Adopt` for ownership and `Place` for its time. Once running, `Render` turns eased progress into
 * seconds and `MoveTo` passes the new time to the tweens and runs the callbacks it crossed.
 * `_freshLoop` links `BeginLoop` and `MoveTo`, so that callbacks at the very start are not missed.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Engine::Tweening {

Sequence::~Sequence() {
    // A handle may still reach a tween of ours; it must not reach back to us.
    for (Item& item : _items)
        if (item.tween) {
            item.tween->_parent = nullptr;
            item.tween->_killed = true;
        }
}

bool Sequence::Changeable(const char* operation) const {
    if (Started() || Elapsed() > 0.0) {
        Log::Error(std::string("A sequence cannot change once it has started (") + operation + " refused).");
        return false;
    }
    if (Killed()) {
        Log::Error(std::string("A killed sequence cannot change (") + operation + " refused).");
        return false;
    }
    return true;
}

std::shared_ptr<Tween> Sequence::Adopt(Tween& tween, const char* operation) {
    if (!Changeable(operation)) return nullptr;
    auto refuse = [operation](const char* why) {
        Log::Error(std::string("Sequence ") + operation + " refused: the tween " + why + ".");
        return nullptr;
    };
    // Walks from this sequence out through its parents. If A sits in B, adding B to A is refused;
    // otherwise the two would own each other and updates would never end.
    for (const Tween* outer = this; outer; outer = outer->_parent)
        if (outer == &tween) return refuse("would contain itself");
    if (tween._parent) return refuse("is already in a sequence");
    if (tween._killed) return refuse("was killed");
    if (tween._started || tween._elapsed > 0.0) return refuse("has already started");
    // A negative loop count has no finite length, so nothing could be placed after it.
    if (tween.EffectiveLoops() < 0) return refuse("loops forever");
    // The sequence shares ownership, which works only for a tween already held by a shared_ptr.
    std::shared_ptr<Tween> owned = tween.weak_from_this().lock();
    if (!owned) return refuse("was not made by a TweenManager");
    if (tween._speedBased) {
        Log::Warning("A speed-based tween placed in a sequence takes its duration as seconds.");
        tween._speedBased = false;
    }
    tween._parent = this;
    return owned;
}

// Appending a tween of 2 seconds and joining one of 3 puts both at 0 and makes the span 3, so the
// next Append lands at 3. The length is read once, here.
void Sequence::Place(double at, std::shared_ptr<Tween> tween) {
    _lastPlaced = at;
    _span = std::max(_span, at + tween->FullLength());
    _duration = static_cast<float>(_span);
    _items.push_back({at, std::move(tween), {}});
}

Sequence& Sequence::Append(Tween& tween) {
    if (auto owned = Adopt(tween, "Append")) Place(_span, std::move(owned));
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (auto owned = Adopt(tween, "Join")) Place(_lastPlaced, std::move(owned));
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween) {
    if (auto owned = Adopt(tween, "Insert")) Place(Seconds(seconds, "insert time"), std::move(owned));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!Changeable("AppendInterval")) return *this;
    _span += Seconds(seconds, "interval");
    _duration = static_cast<float>(_span);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!Changeable("PrependInterval")) return *this;
    const double shift = Seconds(seconds, "interval");
    for (Item& item : _items) item.at += shift;
    // Moved along with the items, so a later Join still lines up with the tween placed last.
    _lastPlaced += shift;
    _span += shift;
    _duration = static_cast<float>(_span);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    // Leaves `_lastPlaced` alone, so a Join after a callback still refers to the last tween.
    if (Changeable("AppendCallback")) _items.push_back({_span, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, TweenCallback callback) {
    if (!Changeable("InsertCallback")) return *this;
    const double at = Seconds(seconds, "callback time");
    _span = std::max(_span, at);
    _duration = static_cast<float>(_span);
    _items.push_back({at, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Startup() {
    _playhead = 0.0;
    _freshLoop = true;
}

void Sequence::Render(float eased) { MoveTo(eased * _span); }

void Sequence::BeginLoop(int loop) {
    if (GetLoopType() == LoopType::Restart)
        MoveTo(0.0);
    else // a yoyo's odd loops play backwards from the end, where nothing is due again
        _freshLoop = loop % 2 == 0;
}

void Sequence::MoveTo(double to) {
    const double from = _playhead;
    const bool fresh = _freshLoop;
    // On a fresh loop, standing still at the start counts as forward, so a callback at 0 runs even
    // when the first update has not advanced.
    const bool forward = to > from || (fresh && to == from);
    if (!forward && to == from) return;
    _playhead = to;
    _freshLoop = false;
    if (forward) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.tween) {
                if (to >= item.at) item.tween->Goto(to - item.at);
            } else if ((item.at > from || (fresh && item.at >= from)) && item.at <= to) {
                Invoke(item.callback);
            }
            // A tween or callback may have killed this sequence, and the rest must then not play.
            if (Killed()) return;
        }
        return;
    }
    // Rewinds in reverse order, so where two tweens drive the same value the earlier one writes
    // last. Callbacks are skipped.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (_items[i].tween) _items[i].tween->Goto(to - _items[i].at);
        if (Killed()) return;
    }
    // Back at the very start (a restart, or a parent rewinding us), the start's callbacks are due again.
    _freshLoop = to <= 0.0;
}

void Sequence::KillChildren() {
    for (Item& item : _items)
        if (item.tween) item.tween->KillNow(true);
}

} // namespace Engine::Tweening
