#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweener.h"

#include <vector>

// Tweens of a transform, made in the manager of the transform's scene. Each has the transform as
// its target (SetTarget may tag it with another object) and is linked to it, so it dies silently
// with the transform's object.
namespace Engine::Tweening {

/// World position to `end`.
Tweener<glm::vec3>& Move(Transform& transform, const glm::vec3& end, float duration);
/// Local position (relative to the parent) to `end`.
Tweener<glm::vec3>& LocalMove(Transform& transform, const glm::vec3& end, float duration);
/// Local scale to `end`.
Tweener<glm::vec3>& Scale(Transform& transform, const glm::vec3& end, float duration);
/// Local scale to `end` on every axis.
Tweener<glm::vec3>& Scale(Transform& transform, float end, float duration);
/// World rotation to `end`, the shortest way round.
Tweener<glm::quat>& Rotate(Transform& transform, const glm::quat& end, float duration);
/// Local rotation to `end`, the shortest way round.
Tweener<glm::quat>& LocalRotate(Transform& transform, const glm::quat& end, float duration);
/// World Euler angles (degrees) to `endDegrees`, each angle interpolated on its own, so whole
/// turns are possible: from (0, 0, 0) to (0, 0, 360) spins once about z.
Tweener<glm::vec3>& RotateEuler(Transform& transform, const glm::vec3& endDegrees, float duration);
/// Local Euler angles (degrees) to `endDegrees`, as RotateEuler.
Tweener<glm::vec3>& LocalRotateEuler(Transform& transform, const glm::vec3& endDegrees, float duration);
/// Adds a turn of `degrees` (Euler, in the transforms' order) to the rotation the transform has
/// when the tween starts, about the world's axes or the transform's own.
Tweener<glm::vec3>& RotateBy(Transform& transform, const glm::vec3& degrees, float duration,
                             Space axes = Space::World);
/// Along a path from the transform's world position through `waypoints` (at least one; with none
/// the transform holds still and an error is logged).
PathTween& Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                PathType type = PathType::Linear);
ShakeTween& ShakePosition(Transform& transform, float duration, const ShakeOptions& options = {});
ShakeTween& ShakeRotation(Transform& transform, float duration, const ShakeOptions& options = {});
ShakeTween& ShakeScale(Transform& transform, float duration, const ShakeOptions& options = {});

} // namespace Engine::Tweening
