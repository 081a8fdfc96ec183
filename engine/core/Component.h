#pragma once
#include "engine/core/Object.h"
#include "engine/core/ObjectFwd.h"

#include <cstdint>
#include <string>

namespace Engine {

class Time;
class TaskScheduler;

/// A piece of behaviour attached to a GameObject. The scene calls its hooks in one fixed order:
///
///   Awake        once, when the object is first active in the hierarchy (even if the component
///                itself is disabled); on scene load, for each object in document order
///   OnEnable     each time it becomes active and enabled (right after Awake the first time)
///   Start        once, before its first FixedUpdate or Update, at the next pass point of the frame
///   FixedUpdate  each physics step, before the step itself
///   Update       each frame
///   LateUpdate   each frame, after tasks and tweens
///   OnDisable    each time it stops being active and enabled, and before OnDestroy
///   OnDestroy    once, at the end of the frame in which it was destroyed (if it ever woke)
///   OnTrigger*/OnCollision*  after the physics step that began or ended a contact
///
/// Hooks run only while the component is alive, active and enabled (Awake and OnDestroy aside).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Time& GetTime() const;
    TaskScheduler& GetTasks() const;
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks do nothing here; reaching one of these tells the scene that the
    // component has no such hook of its own, and it is not called for it again. An override
    // never calls them.
    virtual void FixedUpdate() { _inheritedHooks |= kFixedUpdateHook; }
    virtual void Update() { _inheritedHooks |= kUpdateHook; }
    virtual void LateUpdate() { _inheritedHooks |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class Scene;

    static constexpr std::uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;

    GameObject* _gameObject = nullptr;
    std::uint64_t _registration = 0; // place in the scene's registration order, the hooks' order
    std::uint8_t _inheritedHooks = 0; // the per-frame hooks found to be Component's own
    bool _enabled = true;
    bool _awoken = false;
    bool _enableDelivered = false; // OnEnable ran and its OnDisable is still owed
    bool _started = false;
    bool _destroyQueued = false;
};

} // namespace Engine
