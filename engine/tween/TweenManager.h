#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/core/ObjectFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMemory.h"
#include "engine/tween/TweenSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace Engine::Tweening {

/// The tweens of one scene (`scene.System<TweenManager>()`), advanced once a frame at the tween
/// point, after the update tasks and before LateUpdate: each by the scaled or the unscaled frame
/// time, in the order they were made.
///
/// Tweens made before the pass (in Update, say) move in it; tweens made during it (in a callback)
/// wait for the next. Kills during the pass only flag tweens, which are dropped after it, so a
/// callback may kill anything, itself included.
class TweenManager final : public FrameSystem {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager() override;

    /// Replaces the defaults that new tweens take; tweens already made keep theirs.
    void Init(const TweenSettings& settings = {});
    /// The defaults in force.
    const TweenSettings& Settings() const { return _settings; }

    /// Makes a tween of kind `T` with the defaults, to be advanced from the next pass.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto tween = std::allocate_shared<T>(TweenAllocator<T>(_memory), std::forward<Args>(args)...);
        T& made = *tween;
        Adopt(std::move(tween));
        return made;
    }
    /// An empty sequence (Linear, whatever the default ease).
    Sequence& CreateSequence();

    /// Kills every tween whose target is `target`, completing each first when `complete`; answers
    /// how many. Tweens inside sequences are left to their sequence.
    int KillByTarget(const Object& target, bool complete = false);
    /// The same for every tween with that id (an empty id matches none).
    int KillById(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    /// Tweens alive and not inside a sequence.
    std::size_t ActiveCount() const;

    /// A seed for a shake made without one: the shakes of a run repeat with the settings' seed.
    std::uint32_t NextShakeSeed() { return static_cast<std::uint32_t>(_shakeSeeds()); }

    /// The frame's pass: takes in the tweens made since the last, advances each, drops the dead.
    void OnTweens(float scaledDelta, float unscaledDelta) override;

private:
    void Adopt(std::shared_ptr<Tween> tween);
    template <class Match>
    int KillWhere(const Match& match, bool complete);

    TweenSettings _settings;
    TweenMemory _memory = MakeTweenMemory();
    std::vector<std::shared_ptr<Tween>> _tweens;  // advanced this pass, in creation order
    std::vector<std::shared_ptr<Tween>> _pending; // made since the last pass began
    std::mt19937 _shakeSeeds;
};

} // namespace Engine::Tweening
