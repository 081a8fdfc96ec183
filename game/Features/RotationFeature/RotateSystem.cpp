/*
 * Works in two passes each LateUpdate: the first copies every registered component's settings into
 * a work array, the second turns the transforms from those copies. List, array and count are
 * static, so registration needs no instance of the system.
 */
#include "game/Features/RotationFeature/RotateSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Features/RotationFeature/RotateComponent.h"

#include <algorithm>
#include <bit>

std::vector<RotateComponent*> RotateSystem::_buffered;
std::vector<RotateSystem::RotateData> RotateSystem::_rotateArray(kInitialCapacity);
std::size_t RotateSystem::_count = 0;

void RotateSystem::Describe(Engine::Serialization::TypeBuilder<RotateSystem>&) {}

void RotateSystem::Register(RotateComponent& component) {
    if (std::find(_buffered.begin(), _buffered.end(), &component) == _buffered.end()) _buffered.push_back(&component);
}

void RotateSystem::Unregister(RotateComponent& component) { std::erase(_buffered, &component); }

void RotateSystem::LateUpdate() {
    _count = _buffered.size();
    // Rounds up to a power of two: a 65th component grows the array from 64 to 128 entries.
    // Entries from _count on may be left over from earlier frames, so both loops stop at _count.
    if (_rotateArray.size() < _count) _rotateArray.resize(std::bit_ceil(_count));
    for (std::size_t i = 0; i < _count; ++i) {
        const RotateComponent& component = *_buffered[i];
        _rotateArray[i] = {component.RotationSpeed, component.GetAxisVector(), component.UseLocalRotation,
                           &component.GetTransform()};
    }
    const float deltaTime = GetTime().DeltaTime();
    for (std::size_t i = 0; i < _count; ++i) {
        const RotateData& entry = _rotateArray[i];
        entry.Transform->Rotate(entry.Axis, entry.Speed * deltaTime,
                                entry.UseLocal ? Engine::Space::Self : Engine::Space::World);
    }
}
