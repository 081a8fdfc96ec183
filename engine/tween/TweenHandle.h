#pragma once
#include "engine/tween/Tween.h"

#include <memory>

namespace Engine::Tweening {

/// A tween kept for later (a label's running sequence, a popup's fade): it never reaches a tween
/// the manager has dropped, and every operation on such a handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : _tween(tween.weak_from_this()) {}

    /// The tween while the manager (or a sequence) still holds it, else null.
    Tween* Get() const { return _tween.lock().get(); }
    /// Whether the tween is there and not killed.
    bool IsActive() const {
        const auto tween = _tween.lock();
        return tween && tween->IsActive();
    }
    /// Tween::Kill, if the tween is still there.
    void Kill(bool complete = false) const {
        if (const auto tween = _tween.lock()) tween->Kill(complete);
    }
    /// Tween::Complete, if the tween is still there.
    void Complete() const {
        if (const auto tween = _tween.lock()) tween->Complete();
    }

private:
    std::weak_ptr<Tween> _tween;
};

} // namespace Engine::Tweening
