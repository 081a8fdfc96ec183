#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMemory.h"

#include <memory>
#include <vector>

namespace Engine::Tweening {

/// Tweens (and callbacks) laid out on one timeline and driven together. A tween put in a sequence
/// leaves the manager's hands: the sequence advances it, and only the sequence can be controlled.
/// A sequence can hold sequences, loop (Restart rewinds its tweens; Yoyo plays them backwards,
/// quietly) and be eased (Linear unless set: its ease warps its whole timeline).
///
/// Build it before it starts: tweens that have started, are endless or already sit in a sequence
/// are refused with an error, as is any change once the sequence has started. Tweens placed at the
/// same moment run in the order they were added, every update.
class Sequence final : public TweenOptions<Sequence> {
public:
    explicit Sequence(TweenMemory memory) : _items(TweenAllocator<Item>(std::move(memory))) {}
    ~Sequence() override;

    /// Places `tween` at the current end of the sequence.
    Sequence& Append(Tween& tween);
    /// Places `tween` at the start of the tween placed last (by Append, Join or Insert).
    Sequence& Join(Tween& tween);
    /// Places `tween` at `seconds` from the sequence's start; it may lengthen the sequence.
    Sequence& Insert(float seconds, Tween& tween);
    /// Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds an empty stretch at the start, moving everything already placed later.
    Sequence& PrependInterval(float seconds);
    /// Runs `callback` at the current end of the sequence.
    Sequence& AppendCallback(TweenCallback callback);
    /// Runs `callback` at `seconds` from the sequence's start.
    Sequence& InsertCallback(float seconds, TweenCallback callback);

    /// Seconds of one loop of the sequence.
    double Span() const { return _span; }

private:
    struct Item {
        double at;
        std::shared_ptr<Tween> tween; // null for a callback
        TweenCallback callback;
    };

    void Startup() override;
    void Render(float eased) override;
    void BeginLoop(int loop) override;
    void KillChildren() override;

    bool Changeable(const char* operation) const;
    std::shared_ptr<Tween> Adopt(Tween& tween, const char* operation);
    void Place(double at, std::shared_ptr<Tween> tween);
    /// Moves the sequence's own playhead to `to`: forward plays its tweens and callbacks in order;
    /// backward rewinds its tweens quietly, the last placed first.
    void MoveTo(double to);

    std::vector<Item, TweenAllocator<Item>> _items;
    double _span = 0.0;
    double _lastPlaced = 0.0;
    double _playhead = 0.0;
    bool _freshLoop = true; // callbacks at the loop's first moment are still due
};

} // namespace Engine::Tweening
