/*
 * Turns a transform and the wanted motion into a tween created by the TweenManager of the
 * transform's scene. Moves, scalings and rotations differ only in the getter and setter they give
 * to Make, which binds both to a handle; shakes share Shake, which settles the seed, and Path
 * creates its tween directly. A reference to the new tween comes back, so callers can chain
 * further settings.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace Engine::Tweening {

namespace {

TweenManager& ManagerOf(Transform& transform) { return transform.GetScene().System<TweenManager>(); }

// The getter and setter reach the transform through a handle, so even a stray call is safe. A
// handle and a capture-free accessor fit in a std::function's own storage, so making one of these
// tweens allocates nothing beyond the tween.
template <class T, class Get>
struct Reader {
    Ref<Transform> transform;
    // An empty accessor takes no room beside the handle; RotateBy's accessors capture a shared
    // pointer and do add to the size.
    [[no_unique_address]] Get get;
    T operator()() const {
        const Transform* t = transform.Get();
        // With the transform gone there is nothing to read, so a value-initialized T stands in for
        // it.
        return t ? get(*t) : T{};
    }
};

template <class T, class Set>
struct Writer {
    Ref<Transform> transform;
    [[no_unique_address]] Set set;
    void operator()(const T& value) const {
        if (Transform* t = transform.Get()) set(*t, value);
    }
};

// Callers name T, while Get and Set are deduced from the lambdas. No start value is taken here;
// the tween gets it through the reader.
template <class T, class Get, class Set>
Tweener<T>& Make(Transform& transform, Get get, Set set, const T& end, float duration) {
    const Ref<Transform> ref(transform);
    return ManagerOf(transform)
        .Create<Tweener<T>>(Reader<T, Get>{ref, std::move(get)}, Writer<T, Set>{ref, std::move(set)}, end, duration)
        .SetTarget(transform)
        .SetLink(transform);
}

ShakeTween& Shake(Transform& transform, ShakeProperty property, float duration, const ShakeOptions& options) {
    TweenManager& manager = ManagerOf(transform);
    // The test is for presence, so a seed of 0 counts as given. The manager's generator is drawn
    // on only when there is none, so seeded shakes do not shift the seeds of later ones.
    const std::uint32_t seed = options.seed ? *options.seed : manager.NextShakeSeed();
    // Linear keeps the kicks evenly spaced in time; a caller can still chain another ease.
    return manager.Create<ShakeTween>(transform, property, duration, options, seed)
        .SetTarget(transform)
        .SetEase(Ease::Linear);
}

} // namespace

// Each step writes the world position, so `end` stays put even if a parent moves meanwhile.
Tweener<glm::vec3>& Move(Transform& transform, const glm::vec3& end, float duration) {
    return Make<glm::vec3>(
        transform, [](const Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, end, duration);
}

// Here `end` is relative to the parent and travels with it.
Tweener<glm::vec3>& LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    return Make<glm::vec3>(
        transform, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, end, duration);
}

Tweener<glm::vec3>& Scale(Transform& transform, const glm::vec3& end, float duration) {
    return Make<glm::vec3>(
        transform, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, end, duration);
}

Tweener<glm::vec3>& Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

Tweener<glm::quat>& Rotate(Transform& transform, const glm::quat& end, float duration) {
    return Make<glm::quat>(
        transform, [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, const glm::quat& q) { t.SetRotation(q); }, end, duration);
}

Tweener<glm::quat>& LocalRotate(Transform& transform, const glm::quat& end, float duration) {
    return Make<glm::quat>(
        transform, [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); }, end, duration);
}

// The angles run as three plain numbers, not as a rotation. From 0 to 360 on one axis is a full
// turn, where quaternions would find both ends the same; from 350 to 10 goes back through 340
// degrees instead of ahead by 20.
Tweener<glm::vec3>& RotateEuler(Transform& transform, const glm::vec3& endDegrees, float duration) {
    return Make<glm::vec3>(
        transform, [](const Transform& t) { return t.EulerAngles(); },
        [](Transform& t, const glm::vec3& e) { t.SetEulerAngles(e); }, endDegrees, duration);
}

Tweener<glm::vec3>& LocalRotateEuler(Transform& transform, const glm::vec3& endDegrees, float duration) {
    return Make<glm::vec3>(
        transform, [](const Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, const glm::vec3& e) { t.SetLocalEulerAngles(e); }, endDegrees, duration);
}

Tweener<glm::vec3>& RotateBy(Transform& transform, const glm::vec3& degrees, float duration, Space axes) {
    // The tween runs from no turn to `degrees`; the getter, read once at the start, also notes the
    // rotation the turn is added to.
    auto base = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    // Getter and setter are stored as separate callables, so the base rotation lives in shared
    // storage that both can reach. The getter must run first, or the turn would be added to the
    // identity.
    return Make<glm::vec3>(
        transform,
        [base](const Transform& t) {
            *base = t.Rotation();
            // Starting from zero makes the tweened value the turn made so far: with `degrees` (0,
            // 90, 0), a linear tween stands at (0, 45, 0) halfway.
            return glm::vec3(0.0f);
        },
        [base, axes](Transform& t, const glm::vec3& turned) {
            // Rebuilt from the fixed base each time rather than added to the current rotation, so
            // rounding errors do not pile up and going back to zero restores the base.
            const glm::quat turn = EulerToQuat(turned);
            // The right-hand factor acts first: turn * base turns about the world's axes, base *
            // turn about the transform's own.
            t.SetRotation(axes == Space::World ? turn * *base : *base * turn);
        },
        degrees, duration);
}

PathTween& Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, PathType type) {
    // An empty list is only logged; a tween is still created, so the returned reference can be
    // chained as usual.
    if (waypoints.empty())
        Log::Error("A path tween of \"" + transform.Name() + "\" has no waypoints; the transform holds still.");
    return ManagerOf(transform).Create<PathTween>(transform, std::move(waypoints), duration, type).SetTarget(transform);
}

ShakeTween& ShakePosition(Transform& transform, float duration, const ShakeOptions& options) {
    return Shake(transform, ShakeProperty::Position, duration, options);
}

ShakeTween& ShakeRotation(Transform& transform, float duration, const ShakeOptions& options) {
    return Shake(transform, ShakeProperty::Rotation, duration, options);
}

// The default strength of 1 is large here: a scale that starts at 1 may swing anywhere between 0
// and 2.
ShakeTween& ShakeScale(Transform& transform, float duration, const ShakeOptions& options) {
    return Shake(transform, ShakeProperty::Scale, duration, options);
}

} // namespace Engine::Tweening
