/*
 * Recycles objects by moving their handles between two lists, idle and lent. Get takes from the
 * idle list or falls back on the factory, and Release either puts the object back or destroys it.
 * Objects can die outside the pool at any time, so handles are checked for life when used, and
 * dead ones are swept out along the way.
 */
#include "engine/pool/GameObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

void DropDead(std::vector<Ref<GameObject>>& objects) {
    std::erase_if(objects, [](const Ref<GameObject>& object) { return !object.Alive(); });
}

std::size_t CountAlive(const std::vector<Ref<GameObject>>& objects) {
    return static_cast<std::size_t>(
        std::count_if(objects.begin(), objects.end(), [](const Ref<GameObject>& object) { return object.Alive(); }));
}

} // namespace

// The scene and name are taken now because Release may need them after the root has been
// destroyed.
GameObjectPool::GameObjectPool(Transform& root, Factory factory, std::size_t maxSize,
                               GameObjectPoolCallbacks callbacks)
    : _scene(&root.GetScene()),
      _root(root),
      _name(root.Name()),
      _factory(std::move(factory)),
      _maxSize(maxSize),
      _callbacks(std::move(callbacks)) {}

GameObject& GameObjectPool::Get(const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    GameObject* object = nullptr;
    // Dead handles are thrown away on the way: with A alive and B dead behind it, B is popped
    // first and A is lent.
    while (!object && !_idle.empty()) {
        object = _idle.back().Get();
        _idle.pop_back();
    }
    if (!object) object = &_factory();

    Transform& transform = object->GetTransform();
    // Parent first, then the world pose: reparenting keeps the local values, so it would shift a
    // pose set earlier. An idle object is still inactive here and wakes already in place.
    transform.SetParent(parent, false);
    transform.SetPositionAndRotation(position, rotation);
    DropDead(_lent);
    _lent.emplace_back(*object);
    object->SetActive(true);
    if (_callbacks.onGet) _callbacks.onGet(*object);
    return *object;
}

void GameObjectPool::Release(GameObject& object) {
    const Ref<GameObject> handle(object);
    const auto lent = std::find(_lent.begin(), _lent.end(), handle);
    if (!object.IsAlive()) { // destroyed while lent: nothing to take back
        if (lent != _lent.end()) _lent.erase(lent);
        return;
    }
    if (lent == _lent.end()) {
        Log::Warning("Pool \"" + _name + "\": \"" + object.Name() +
                     "\" is not lent by this pool (released twice, or made elsewhere); left as it is.");
        return;
    }
    // Removed before the callback runs, so a nested Release of the same object only warns, and a
    // callback that changes the lent list cannot upset this iterator.
    _lent.erase(lent);
    if (_callbacks.onRelease) _callbacks.onRelease(object);
    if (!object.IsAlive()) return; // the callback destroyed it
    // Dead handles must not count towards the limit: with a maximum of 2, one live and one dead,
    // the object is still kept.
    DropDead(_idle);
    if (_idle.size() >= _maxSize || !_root.Alive()) {
        Discard(object);
        return;
    }
    PutAway(object);
}

// The count is of objects to add, not a total to reach: with 8 idle and a maximum of 10, asking
// for 5 makes 2.
void GameObjectPool::Prewarm(std::size_t count) {
    DropDead(_idle);
    for (std::size_t i = 0; i < count && _idle.size() < _maxSize && _root.Alive(); ++i) PutAway(_factory());
}

void GameObjectPool::Clear() {
    // Emptying the member first lets onDestroy call back into the pool without disturbing this
    // loop. Each handle is checked again because a callback may have destroyed a later object.
    std::vector<Ref<GameObject>> idle;
    idle.swap(_idle);
    for (const Ref<GameObject>& object : idle)
        if (GameObject* alive = object.Get()) Discard(*alive);
}

std::size_t GameObjectPool::IdleCount() const { return CountAlive(_idle); }
std::size_t GameObjectPool::LentCount() const { return CountAlive(_lent); }

void GameObjectPool::PutAway(GameObject& object) {
    // Deactivated first, so that moving under the root wakes nothing.
    object.SetActive(false);
    object.GetTransform().SetParent(_root.Get(), true);
    _idle.emplace_back(object);
}

void GameObjectPool::Discard(GameObject& object) {
    if (_callbacks.onDestroy) _callbacks.onDestroy(object);
    _scene->Destroy(object);
}

} // namespace Engine
