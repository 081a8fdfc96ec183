/*
 * Keeps each transform's local position, rotation and scale as the source of truth and works out
 * world values from the parent chain on demand. Setters given world values convert them into the
 * parent's space and store only the local result, then mark the cached values stale for this
 * transform and its descendants. The next read refreshes a stale value by first asking the parent
 * for its own, so a refreshed cache implies refreshed ancestors. Reparenting relinks both sides
 * and then rebuilds the local values from the saved world placement.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/math/LookRotation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first, so this turns about z, then x, then y.
    // QuatToEuler reads matrix entries that hold only for this product.
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm matrices are indexed column first; this lets the formulas below use row and column
    // order.
    auto at = [&](int row, int col) { return m[col][row]; };
    // For this rotation order, row 1, column 2 holds -sin(x). Rounding can push it slightly past
    // 1, where asin would give NaN, hence the clamp.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else { // gimbal lock: fold the roll into the yaw
        // With x near 90 or -90 degrees, yaw and roll turn about the same axis and only their
        // combination can be recovered. For example, (90, 30, 10) comes back as (90, 20, 0), the
        // same orientation.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    auto wrap = [](float degrees) {
        // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
        float d = std::fmod(degrees, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::Invalidate(std::uint8_t what) {
    // Stops only if all the requested bits are already set; with just one of two set, the walk
    // must go on for the other.
    if ((_stale & what) == what) return;
    _stale |= what;
    for (Transform* child : _children) child->Invalidate(what);
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_stale & kStaleMatrix) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                                glm::scale(glm::mat4(1.0f), _localScale);
        _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _stale &= ~kStaleMatrix;
    }
    return _localToWorld;
}

glm::vec3 Transform::Position() const {
    // Goes through the parent's matrix, since this transform's own rotation and scale don't affect
    // where its origin lies.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    if (_stale & kStaleRotation) {
        _rotation = _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
        _stale &= ~kStaleRotation;
    }
    return _rotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's part is undone from the left: under a
    // parent yawed 90 degrees, a world yaw of 120 is stored as 30.
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * world : world);
    Invalidate(kStaleMatrix | kStaleRotation);
}

glm::vec3 Transform::LossyScale() const {
    if (_stale & kStaleScale) {
        _lossyScale = _parent ? _parent->LossyScale() * _localScale : _localScale;
        _stale &= ~kStaleScale;
    }
    return _lossyScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = EulerToQuat(degrees);
    Invalidate(kStaleMatrix | kStaleRotation);
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A Self delta is rotated but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation is
    // kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Moving under itself or one of its own descendants would close a loop and the walks up the
    // parent chain would never end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Activity and world placement depend on the parent, so they must be read before the links
    // change.
    const bool wasActive = GetGameObject().ActiveInHierarchy();
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Invalidate(kStaleAll);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        // World scale is the product along the chain, so a world scale of 2 under a parent of 4
        // becomes a local 0.5.
        SetLocalScale(scale / parentScale);
    }
    GetGameObject().OnHierarchyActivityChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch doesn't end the search: for "Arm/Blade" with two children named Arm, the
        // second is tried if the first has no Blade.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

} // namespace Engine
