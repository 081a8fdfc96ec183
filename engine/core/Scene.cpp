/*
 * Runs the life of a scene's objects: creates them, wakes and starts their components, drives each
 * frame in Tick and tears them down in stages. Flags on each component record which hooks it has
 * had or is still owed, so a tree can be walked again without repeating them. Enabling a component
 * puts it in _pendingStart, and its Start passes it through _justStarted into the three per-frame
 * lists. Destroy only marks and queues; Tick or Unload later runs the teardown hooks, and
 * FreeDestroyed takes the pointers out of the lists before it frees the memory.
 */
#include "engine/core/Scene.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {

Scene::Scene() : _tasks(std::make_unique<TaskScheduler>()) {}

// The load begun here stays open, because EndLoad refuses to close the outermost load of an inert
// scene. Register therefore does not wake the components added to it.
Scene::Scene(Inert) : Scene() {
    _inert = true;
    BeginLoad();
}

Scene::~Scene() {
    // Runs while the scheduler and the systems still exist, so teardown hooks can still use them.
    Unload();
    // Tasks and systems may hold handles into the scene; end them while the registry can still answer.
    _tasks.reset();
    // This list holds plain pointers, so it is emptied before the systems owned by the scene are
    // freed.
    _systems.clear();
    while (!_ownedSystems.empty()) _ownedSystems.pop_back(); // last made, first gone
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

// The number taken here fixes the component's place in the per-frame hooks, whatever order
// components are later enabled in. During a load nothing wakes here; EndLoad does it once the
// whole document is in place.
void Scene::Register(Component& component) {
    component._registration = _nextRegistration++;
    GameObject& object = component.GetGameObject();
    if (!Loading() && object.ActiveInHierarchy() && !object._destroyQueued) Activate(component);
}

void Scene::EndLoad() {
    const bool wakesPrototypes = _inert && _loadDepth == 1;
    LANE_ASSERT(!wakesPrototypes, "the load of a scene of prototypes was ended: that would wake them");
    if (wakesPrototypes) return; // a user's build keeps them asleep
    // Loads nest: at depth 2 this call only steps down to 1, and the next one wakes the objects.
    if (--_loadDepth > 0) return;
    // Creation order is document order: a loader creates parents before their children.
    const std::size_t count = _objects.size();
    // Objects created by an Awake lie past count; the load is over by then, so Register wakes
    // their components itself. Indexing matters, since such a creation can reallocate _objects.
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = *_objects[i];
        if (object._destroyQueued || !object.ActiveInHierarchy()) continue;
        for (std::size_t c = 0; c < object._components.size(); ++c) Activate(*object._components[c]);
    }
}

// May be called repeatedly: Awake runs once, and OnEnable runs only if no earlier one still awaits
// its OnDisable.
void Scene::Activate(Component& component) {
    if (component._destroyQueued) return;
    if (!component._awoken) {
        // Set before the hook, so an Awake that toggles its own object does not run a second time.
        component._awoken = true;
        component.Awake();
    }
    // All of this is tested after Awake, which may itself have disabled the component, deactivated
    // the object or destroyed either.
    if (component._enabled && !component._enableDelivered && !component._destroyQueued &&
        component.GetGameObject().ActiveInHierarchy()) {
        component._enableDelivered = true;
        component.OnEnable();
        if (!component._started) _pendingStart.push_back(&component);
    }
}

void Scene::ActivateTree(GameObject& object) {
    if (object._destroyQueued || !object.ActiveInHierarchy()) return;
    for (std::size_t c = 0; c < object._components.size(); ++c) Activate(*object._components[c]);
    // A copy, because a hook below may add, move or detach children while the loop runs.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) ActivateTree(child->GetGameObject());
}

void Scene::Disable(Component& component) {
    if (!component._enableDelivered) return;
    // Cleared first, so an OnDisable that deactivates its own object is not called again.
    component._enableDelivered = false;
    component.OnDisable();
}

void Scene::DeactivateTree(GameObject& object) {
    for (std::size_t c = 0; c < object._components.size(); ++c) Disable(*object._components[c]);
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) DeactivateTree(child->GetGameObject());
}

void Scene::RunPendingStarts() {
    // Starts can create objects whose own Start is due before this frame's updates.
    for (int round = 0; round < kMaxStartRounds && !_pendingStart.empty(); ++round) {
        // Swapping out the batch leaves _pendingStart free to collect whatever these Starts
        // enable, which the next round picks up.
        _startsDue.clear();
        _startsDue.swap(_pendingStart);
        for (Component* c : _startsDue) {
            // A component disabled before its Start is dropped here and queued again by its next
            // OnEnable. One switched off and on before this pass is listed twice, and _started
            // skips the second entry.
            if (c->_destroyQueued || c->_started || !c->_enableDelivered) continue;
            c->_started = true;
            _justStarted.push_back(c);
            c->Start();
        }
    }
    // Joining waits until the rounds are over, so everything started in this pass enters the lists
    // in one merge.
    JoinHookLists();
    if (!_pendingStart.empty())
        Log::Warning("Scene: Start ran " + std::to_string(kMaxStartRounds) + " rounds in one pass and \"" +
                     _pendingStart.front()->Name() + "\" still waits (each Start made another to start); the rest start at the next pass.");
}

// Keeps the three hook lists sorted by registration. A component comes through here once, since
// _started is never cleared, so no list holds it twice.
void Scene::JoinHookLists() {
    if (_justStarted.empty()) return;
    auto byRegistration = [](const Component* a, const Component* b) { return a->_registration < b->_registration; };
    std::sort(_justStarted.begin(), _justStarted.end(), byRegistration);
    for (auto* callers : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        // The usual case: if the list ends at registration 7 and the newcomers are 9 and 12, they
        // are appended.
        if (callers->empty() || byRegistration(callers->back(), _justStarted.front())) {
            callers->insert(callers->end(), _justStarted.begin(), _justStarted.end());
            continue;
        }
        // Otherwise an older component started late, say registration 3 into a list of 1, 5 and 7,
        // and has to be merged into the middle. The swap keeps both buffers for reuse.
        _hookScratch.resize(callers->size() + _justStarted.size());
        std::merge(callers->begin(), callers->end(), _justStarted.begin(), _justStarted.end(), _hookScratch.begin(),
                   byRegistration);
        callers->swap(_hookScratch);
    }
    _justStarted.clear();
}

void Scene::RunHook(std::vector<Component*>& callers, void (Component::*hook)(), std::uint8_t bit) {
    // Components added during the pass wait for the next one; destroyed ones leave only at the
    // end of the frame, so indices stay valid. Those that turn out to have no hook of their own
    // close up behind the pass.
    const std::size_t count = callers.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = callers[i];
        // A disabled component is skipped but keeps its place, so enabling it again needs no new
        // join.
        if (!c->_destroyQueued && c->_enableDelivered) (c->*hook)();
        // The bit is set only when Component's own empty hook has run. With callers A, B and C
        // where B does not override the hook, B is called once, and the list becomes A, C.
        if (!(c->_inheritedHooks & bit)) callers[kept++] = c;
    }
    // Removes the gap left by the compaction: with count 5 and kept 3, entries 3 and 4 go, and
    // anything beyond count stays.
    callers.erase(callers.begin() + static_cast<std::ptrdiff_t>(kept), callers.begin() + static_cast<std::ptrdiff_t>(count));
}

// Arg becomes Collider for the trigger hooks and const Collision for the collision hooks, so one
// loop serves all four.
template <class Arg>
void Scene::SendContact(GameObject& target, void (Component::*hook)(Arg&), Arg& arg) {
    // The size is read again each time because a handler may add components to the target.
    for (std::size_t i = 0; i < target._components.size(); ++i) {
        Component* c = target._components[i].get();
        // Tested for each component, so when one handler destroys the target or disables a later
        // component, the rest are passed over.
        if (c->_destroyQueued || !c->_enableDelivered) continue;
        (c->*hook)(arg);
    }
}

void Scene::SendTriggerEnter(GameObject& target, Collider& other) { SendContact(target, &Component::OnTriggerEnter, other); }
void Scene::SendTriggerExit(GameObject& target, Collider& other) { SendContact(target, &Component::OnTriggerExit, other); }
void Scene::SendCollisionEnter(GameObject& target, const Collision& collision) {
    SendContact(target, &Component::OnCollisionEnter, collision);
}
void Scene::SendCollisionExit(GameObject& target, const Collision& collision) {
    SendContact(target, &Component::OnCollisionExit, collision);
}

// One frame, in this order:
//   1. the clock advances by the frame's real time, scaled by the time scale
//   2. systems gather input
//   3. Start for components that became active since the last pass
//   4. fixed steps (0.02 s of scaled time each, none at time scale 0, capped per frame); each:
//      FixedUpdate hooks, tasks waiting on a physics step, the physics step and its contacts
//   5. Start again (for objects made in fixed steps), then Update hooks
//   6. tasks resumed at update (seconds, frames, conditions)
//   7. tweens, scaled and unscaled
//   8. LateUpdate hooks
//   9. before-render (the interface settles its layout), then render
//  10. end-of-frame tasks
//  11. deferred destruction: OnDisable/OnDestroy of everything destroyed this frame, then free
void Scene::Tick(float unscaledDelta) {
    LANE_ASSERT(!_inert, "a scene of prototypes cannot tick: prototypes are data to read, not live objects");
    if (_inert) return;
    _time.BeginFrame(unscaledDelta);
    ForEachSystem([](FrameSystem& s) { s.OnInput(); });
    RunPendingStarts();

    const int steps = _accumulator.Advance(_time.DeltaTime());
    for (int i = 0; i < steps; ++i) {
        _time.BeginFixedStep();
        RunHook(_fixedUpdates, &Component::FixedUpdate, Component::kFixedUpdateHook);
        _tasks->ResumeFixedStep();
        const float step = _time.FixedDeltaTime();
        ForEachSystem([step](FrameSystem& s) { s.OnPhysicsStep(step); });
        _time.EndFixedStep();
        // Whatever this step's hooks, tasks or contacts enabled starts now and can take part in
        // the next step's FixedUpdate.
        RunPendingStarts();
    }

    RunPendingStarts();
    RunHook(_updates, &Component::Update, Component::kUpdateHook);
    _tasks->ResumeUpdate(_time.DeltaTime(), _time.UnscaledDeltaTime());
    const float scaled = _time.DeltaTime(), unscaled = _time.UnscaledDeltaTime();
    ForEachSystem([scaled, unscaled](FrameSystem& s) { s.OnTweens(scaled, unscaled); });
    RunHook(_lateUpdates, &Component::LateUpdate, Component::kLateUpdateHook);
    ForEachSystem([](FrameSystem& s) { s.OnBeforeRender(); });
    ForEachSystem([](FrameSystem& s) { s.OnRender(); });
    _tasks->ResumeEndOfFrame();

    // Hooks for the whole queue finish before any memory is freed, so a teardown hook can still
    // reach other objects destroyed in the same frame through Ref::Unchecked.
    RunQueuedDestroyHooks();
    FreeDestroyed();
}

void Scene::AddSystem(FrameSystem& system) { _systems.push_back(&system); }
void Scene::RemoveSystem(FrameSystem& system) {
    if (_systemPasses == 0) {
        std::erase(_systems, &system);
        return;
    }
    // Erasing during a pass would shift the entries being walked, so the entry becomes null and
    // the flag records that.
    std::replace(_systems.begin(), _systems.end(), &system, static_cast<FrameSystem*>(nullptr));
    _systemRemoved = true;
}

// Marks the whole subtree at once, so handles to any part of it stop answering alive before a
// single teardown hook has run.
void Scene::MarkDestroyed(GameObject& object) {
    object._destroyQueued = true;
    ObjectRegistry::MarkDestroyed(object.Id());
    for (auto& c : object._components) {
        c->_destroyQueued = true;
        ObjectRegistry::MarkDestroyed(c->Id());
    }
    for (Transform* child : object.GetTransform().Children()) MarkDestroyed(child->GetGameObject());
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyQueued) return;
    MarkDestroyed(object);
    // Only the top object is queued; its descendants are reached through the tree. A child
    // destroyed earlier in the frame has its own entry too and is visited twice, but its hooks run
    // once because RunDestroyHooks clears their flags.
    _destroyQueue.push_back(&object);
}

void Scene::Destroy(Component& component) {
    // The GameObject keeps a plain pointer to its Transform, and the hierarchy walks follow it, so
    // the Transform must last as long as the object.
    const bool isTransform = dynamic_cast<Transform*>(&component) != nullptr;
    LANE_ASSERT(!isTransform, "a Transform cannot be destroyed on its own; destroy its GameObject \"" +
                                  component.Name() + "\" instead");
    if (isTransform) return; // a user's build keeps the object whole

    if (component._destroyQueued) return;
    component._destroyQueued = true;
    ObjectRegistry::MarkDestroyed(component.Id());
    _destroyQueue.push_back(&component);
}

void Scene::RunDestroyHooks(Component& component) {
    if (component._enableDelivered) {
        component._enableDelivered = false;
        component.OnDisable();
    }
    if (component._awoken) component.OnDestroy();
    component._awoken = false; // an OnDestroy is owed only once
}

void Scene::RunDestroyHooks(GameObject& object) {
    const std::vector<Transform*> children = object.GetTransform().Children();
    // Children are torn down before their parent's own components, so a parent's OnDestroy runs
    // after those of its children.
    for (Transform* child : children) RunDestroyHooks(child->GetGameObject());
    for (std::size_t c = 0; c < object._components.size(); ++c) RunDestroyHooks(*object._components[c]);
}

void Scene::RunQueuedDestroyHooks() {
    // Hooks may destroy more; those join the same flush.
    while (!_destroyQueue.empty()) {
        _destroysDue.clear();
        // Hooks push to _destroyQueue while this batch is being walked, so the two must be
        // separate vectors.
        _destroysDue.swap(_destroyQueue);
        for (Object* o : _destroysDue) {
            if (auto* object = dynamic_cast<GameObject*>(o))
                RunDestroyHooks(*object);
            else
                RunDestroyHooks(*static_cast<Component*>(o));
            // Hooks are done but the memory stays until FreeDestroyed, which works from this list.
            _destroyed.push_back(o);
        }
    }
}

// Gathers everything that is going, removes outside pointers to it, and only then frees it. The
// sets also absorb an object reached twice, once through its parent and once through its own
// entry.
void Scene::FreeDestroyed() {
    if (_destroyed.empty()) return;
    std::unordered_set<const GameObject*> objects;
    std::unordered_set<const Component*> components;
    std::vector<Component*> loose; // destroyed without their object
    auto collect = [&](auto& self, GameObject& object) -> void {
        objects.insert(&object);
        for (auto& c : object._components) components.insert(c.get());
        for (Transform* child : object.GetTransform().Children()) self(self, child->GetGameObject());
    };
    for (Object* o : _destroyed) {
        if (auto* object = dynamic_cast<GameObject*>(o)) {
            collect(collect, *object);
        } else {
            auto* c = static_cast<Component*>(o);
            components.insert(c);
            loose.push_back(c);
        }
    }
    _destroyed.clear();

    // RunHook reads each listed component before deciding whether to call it, so a freed one must
    // not remain in these lists.
    for (auto* callers : {&_fixedUpdates, &_updates, &_lateUpdates})
        std::erase_if(*callers, [&](Component* c) { return components.contains(c); });
    std::erase_if(_pendingStart, [&](Component* c) { return components.contains(c); });
    for (Component* c : loose) {
        GameObject& owner = c->GetGameObject();
        if (objects.contains(&owner)) continue; // goes with its object
        // Erasing the owning pointer deletes the component, and its Object destructor releases the
        // id.
        std::erase_if(owner._components, [&](const auto& owned) { return owned.get() == c; });
    }
    for (const GameObject* object : objects) {
        Transform* parent = object->GetTransform().Parent();
        // Only a surviving parent needs its child list corrected. If B is destroyed under A and C
        // is under B, A drops B, while B's list is left alone because B goes as well.
        if (parent && !objects.contains(&parent->GetGameObject())) std::erase(parent->_children, &object->GetTransform());
    }
    // Comes last because the loop above still reads the transforms. Deleting the objects releases
    // their ids, so Resolve answers null for them from here on.
    std::erase_if(_objects, [&](const auto& owned) { return objects.contains(owned.get()); });
}

void Scene::Unload() {
    _unloading = true;
    // A teardown hook may create new objects, which the next pass collects; the limit ends the
    // loop if that never stops.
    for (int pass = 0; pass < kMaxUnloadPasses && !_objects.empty(); ++pass) {
        for (GameObject* root : Roots()) {
            // Roots go one at a time, so hooks of an earlier root can still find later ones alive.
            // If such a hook destroys a later root, the call here returns at once, and the pointer
            // is still valid because nothing is freed until the loop ends.
            Destroy(*root);
            RunQueuedDestroyHooks();
        }
        RunQueuedDestroyHooks();
        FreeDestroyed();
    }
    if (!_objects.empty())
        Log::Warning("Scene: unloading stopped after " + std::to_string(kMaxUnloadPasses) + " passes, leaving " +
                     std::to_string(_objects.size()) + (_objects.size() == 1 ? " object" : " objects") + " (the first: \"" +
                     _objects.front()->Name() + "\"): teardown hooks keep creating objects.");
    _unloading = false;
}

// Returns a separate list in creation order, so callers can destroy or create objects while
// walking it.
std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (!object->GetTransform().Parent() && !object->_destroyQueued) roots.push_back(object.get());
    return roots;
}

// Scans in creation order, so among eligible objects sharing a name the oldest is returned.
GameObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
    for (const auto& object : _objects)
        if (Eligible(*object, includeInactive) && object->Name() == name) return object.get();
    return nullptr;
}

// Both forward to the scene that owns the target, so the caller needs no scene at hand.
void Destroy(GameObject& object) { object.GetScene().Destroy(object); }
void Destroy(Component& component) { component.GetScene().Destroy(component); }

} // namespace Engine
