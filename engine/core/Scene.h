#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TaskScheduler;

/// Owns every GameObject of one running scene, their hooks, the clock, the frame-loop tasks and
/// the engine systems that join the frame. `Tick` runs one frame; `Unload` tears it all down.
class Scene {
public:
    /// Rounds of Start in one pass point: Starts may create objects whose own Start is due in the
    /// same pass, but a chain that never ends must not hang the frame. Hitting it logs a warning;
    /// the rest start at the next pass point.
    static constexpr int kMaxStartRounds = 16;
    /// Passes of Unload: a teardown hook that keeps creating objects must not hang the exit.
    /// Hitting it logs a warning and leaves the objects that are left in the scene.
    static constexpr int kMaxUnloadPasses = 8;

    Scene();
    /// A scene of data only, for template prototypes (see Serialization::PrototypeStore): its load
    /// begins at once and never ends, so nothing in it wakes. Ticking it, or ending that load, is
    /// a programmer error.
    struct Inert {};
    explicit Scene(Inert);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new, active object at the root (or under `parent`, at the parent's origin).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    /// Queues the object, with its children and components, for destruction at the end of the
    /// frame. Its handles go dead at once and its hooks stop; destroying twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    /// Runs one frame of `unscaledDelta` seconds of real time; see Scene.cpp for the order.
    void Tick(float unscaledDelta);

    /// Destroys every object now, root by root in creation order, each subtree children first;
    /// a root's hooks run while later roots are still alive. Objects that those hooks create go in
    /// further passes, at most kMaxUnloadPasses.
    void Unload();
    /// Whether Unload is tearing the scene down: what is destroyed now goes with the scene, not
    /// by anything that happened in it.
    bool Unloading() const { return _unloading; }

    /// While a load is open, added components and activated objects wait; closing the last one
    /// wakes every active object in creation order (Awake and OnEnable per object), so objects
    /// loaded together can find one another from Awake.
    void BeginLoad() { ++_loadDepth; }
    void EndLoad();

    Time& GetTime() { return _time; }
    TaskScheduler& Tasks() { return *_tasks; }

    /// Joins a system owned elsewhere to the frame, after those already there.
    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);
    /// The scene's own instance of an engine system (tweens, physics, ...), made and joined to the
    /// frame on first use, destroyed after the objects when the scene goes.
    template <class T>
    T& System() {
        for (const auto& owned : _ownedSystems)
            if (auto* found = dynamic_cast<T*>(owned.get())) return *found;
        auto made = std::make_unique<T>(*this);
        T& system = *made;
        _ownedSystems.push_back(std::move(made));
        AddSystem(system);
        return system;
    }

    /// Contact reports from physics, delivered after the step to every live, active and enabled
    /// component of `target`.
    void SendTriggerEnter(GameObject& target, Collider& other);
    void SendTriggerExit(GameObject& target, Collider& other);
    void SendCollisionEnter(GameObject& target, const Collision& collision);
    void SendCollisionExit(GameObject& target, const Collision& collision);

    /// The first live object of that name, in creation order.
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects)
            if (Eligible(*object, includeInactive))
                if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& object : _objects)
            if (Eligible(*object, includeInactive))
                for (T* found : object->GetComponents<T>()) out.push_back(found);
        return out;
    }
    /// The same as FindObjectsOfType, into `out` (emptied first), whose storage is kept.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (const auto& object : _objects)
            if (Eligible(*object, includeInactive))
                for (const auto& component : object->Components())
                    if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_destroyQueued)
                        out.push_back(found);
    }
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const { return _objects.size(); }

private:
    friend class GameObject;
    friend class Component;

    static bool Eligible(const GameObject& object, bool includeInactive) {
        return !object._destroyQueued && (includeInactive || object.ActiveInHierarchy());
    }
    bool Loading() const { return _loadDepth > 0; }

    void Register(Component& component);
    void Activate(Component& component);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void Disable(Component& component);
    void RunPendingStarts();
    /// Puts the components started in this pass point into the hook lists, at their places.
    void JoinHookLists();
    void RunHook(std::vector<Component*>& callers, void (Component::*hook)(), std::uint8_t bit);
    /// Calls `call` for each system, in order; systems added meanwhile wait for the next pass,
    /// and removed ones are skipped.
    template <class Call>
    void ForEachSystem(Call&& call) {
        ++_systemPasses;
        const std::size_t count = _systems.size();
        for (std::size_t i = 0; i < count; ++i)
            if (FrameSystem* system = _systems[i]) call(*system);
        if (--_systemPasses == 0 && _systemRemoved) {
            std::erase(_systems, nullptr);
            _systemRemoved = false;
        }
    }
    template <class Arg>
    void SendContact(GameObject& target, void (Component::*hook)(Arg&), Arg& arg);

    void MarkDestroyed(GameObject& object);
    void RunDestroyHooks(GameObject& object);
    void RunDestroyHooks(Component& component);
    void RunQueuedDestroyHooks();
    void FreeDestroyed();

    Time _time;
    FixedStepAccumulator _accumulator;
    std::unique_ptr<TaskScheduler> _tasks;
    std::vector<FrameSystem*> _systems; // null where one was removed during a pass
    std::vector<std::unique_ptr<FrameSystem>> _ownedSystems;
    int _systemPasses = 0;
    bool _systemRemoved = false;

    std::vector<std::unique_ptr<GameObject>> _objects; // creation order
    // In registration order, the hooks' order: the components that have started and may have each
    // per-frame hook of their own (one found to have the Component's is dropped from that list).
    // One joins them when it starts, so those that never start cost the hooks nothing.
    std::vector<Component*> _fixedUpdates, _updates, _lateUpdates;
    std::vector<Component*> _pendingStart, _startsDue;
    std::vector<Component*> _justStarted, _hookScratch; // started in this pass point; merge space
    std::uint64_t _nextRegistration = 0;
    std::vector<Object*> _destroyQueue, _destroysDue; // destroyed, hooks not yet run
    std::vector<Object*> _destroyed;                  // hooks run, memory not yet freed
    int _loadDepth = 0;
    bool _inert = false;
    bool _unloading = false;
};

/// Shorthands for the owner scene's Destroy.
void Destroy(GameObject& object);
void Destroy(Component& component);

} // namespace Engine
