#pragma once
#include "engine/core/Object.h"
#include "engine/core/ObjectFwd.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Engine {

/// What a pool's owner wants done to objects as they come and go; any may be left empty.
struct GameObjectPoolCallbacks {
    std::function<void(GameObject&)> onGet;     // after the lent object is placed and active
    std::function<void(GameObject&)> onRelease; // when it comes back, before it is put away
    std::function<void(GameObject&)> onDestroy; // before the pool destroys it (excess or Clear)
};

/// Reuses GameObjects made by a factory instead of making and destroying them over and over.
/// Idle objects wait deactivated under the pool's root object; lent ones are the caller's until
/// released. The pool keeps only handles, so an object destroyed by anyone else, idle or lent,
/// simply drops out: it is never lent again and releasing it does nothing.
class GameObjectPool {
public:
    /// Makes one new object (later: an instance of a template), anywhere in the root's scene.
    using Factory = std::function<GameObject&()>;
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    /// `maxSize` bounds the idle objects kept; one released beyond it is destroyed.
    GameObjectPool(Transform& root, Factory factory, std::size_t maxSize = kUnbounded,
                   GameObjectPoolCallbacks callbacks = {});
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;
    GameObjectPool(GameObjectPool&&) = default;
    GameObjectPool& operator=(GameObjectPool&&) = default;

    /// The most recently released idle object, or a new one: moved under `parent` (null: the
    /// scene root) keeping its local scale, placed at a world position and rotation, then activated.
    GameObject& Get(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr);
    /// Takes a lent object back: deactivated and moved under the root where it is in the world,
    /// or destroyed when the pool already holds `maxSize` idle objects or its root is gone.
    /// An object that is not lent by this pool is left alone, with a warning.
    void Release(GameObject& object);
    /// Makes `count` new idle objects ahead of need (fewer if `maxSize` is reached).
    void Prewarm(std::size_t count);
    /// Destroys every idle object. Lent objects stay the caller's and may still be released.
    void Clear();

    std::size_t IdleCount() const;
    std::size_t LentCount() const;

private:
    void PutAway(GameObject& object);
    void Discard(GameObject& object);

    Scene* _scene;
    Ref<Transform> _root;
    std::string _name; // the root's name, for messages once the root is gone
    Factory _factory;
    std::size_t _maxSize;
    GameObjectPoolCallbacks _callbacks;
    std::vector<Ref<GameObject>> _idle; // last released at the back
    std::vector<Ref<GameObject>> _lent;
};

} // namespace Engine
