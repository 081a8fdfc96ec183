/*
 * Turns the touches found after each step into enter and exit events and sends them to the scene's
 * objects. EndStep merges the sorted new touches with the sorted pairs kept from earlier steps, so
 * one pass tells which pairs ended, lasted or began. EndPairsOf adds exits between merges. Both
 * feed one queue, which Flush empties in order; BeginStep must come before EndStep, since it
 * resets that queue and makes exits wait.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <tuple>

namespace Engine::PhysicsDetail {

bool ContactTracker::Before(const Pair& a, const Pair& b) {
    // The trigger flag is part of the key, so a pair that turns from solid to trigger exits as one
    // and enters as the other.
    return std::tie(a.low.serial, a.high.serial, a.trigger) < std::tie(b.low.serial, b.high.serial, b.trigger);
}

std::vector<ContactTracker::Pair>::iterator ContactTracker::Find(const Pair& key) {
    // lower_bound may stop at a larger pair, hence the second test. Relies on `_pairs` staying
    // sorted.
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key, Before);
    return it != _pairs.end() && !Before(key, *it) ? it : _pairs.end();
}

void ContactTracker::BeginStep() {
    _events.clear();
    _next = 0;
    _holding = true;
}

void ContactTracker::EndStep(const std::vector<Touch>& touches) {
    std::vector<Pair>& found = _found;
    found.clear();
    for (const Touch& t : touches) found.push_back({t.low, t.high, t.trigger, t.point, t.normal, false});
    // Deepest point first within a pair, then keep one entry per pair.
    std::vector<std::size_t>& order = _order;
    order.resize(found.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices because the separation is only in `touches`, which shares its indices with
    // `found`. With separations -0.02 and -0.05 for one pair, -0.05 comes first and is kept.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (Before(found[a], found[b])) return true;
        if (Before(found[b], found[a])) return false;
        return touches[a].separation < touches[b].separation;
    });

    std::vector<Pair>& next = _kept;
    std::vector<Event>& enters = _enters;
    next.clear();
    enters.clear();
    auto old = _pairs.begin();
    const Pair* previous = nullptr;
    for (std::size_t index : order) {
        const Pair& touch = found[index];
        if (previous && !Before(*previous, touch)) continue; // a shallower point of the same pair
        previous = &touch;
        // Old {(1,2), (1,3)} against new {(1,3), (2,3)} gives an exit for (1,2), keeps (1,3) and
        // enters (2,3).
        for (; old != _pairs.end() && Before(*old, touch); ++old)
            if (old->entered) _events.push_back({false, *old});
        if (old != _pairs.end() && !Before(touch, *old)) {
            // Copying the old pair carries its `entered` flag over; the fresh point and normal are
            // what a later exit will report.
            Pair kept = *old;
            kept.point = touch.point;
            kept.normal = touch.normal;
            next.push_back(kept);
            ++old;
        } else {
            next.push_back(touch);
            enters.push_back({true, touch});
        }
    }
    for (; old != _pairs.end(); ++old)
        if (old->entered) _events.push_back({false, *old});
    // Must precede Flush: Deliver looks each enter up in `_pairs`, and hooks may end pairs there.
    _pairs.swap(next);
    _events.insert(_events.end(), enters.begin(), enters.end());
    _holding = false;
    Flush();
}

void ContactTracker::EndPairsOf(std::uint64_t serial) {
    // Erasing keeps the remaining order, so the list stays sorted for Find.
    std::erase_if(_pairs, [&](const Pair& pair) {
        if (pair.low.serial != serial && pair.high.serial != serial) return false;
        if (pair.entered) _events.push_back({false, pair});
        return true;
    });
    if (!_holding) Flush();
}

void ContactTracker::Flush() {
    if (_delivering) return; // the delivery under way picks the new events up
    _delivering = true;
    while (_next < _events.size()) {
        const Event event = _events[_next++]; // a copy: hooks may queue more and move the array
        Deliver(event);
    }
    _delivering = false;
}

void ContactTracker::Deliver(const Event& event) {
    const Pair& pair = event.pair;
    if (event.enter) {
        auto it = Find(pair);
        if (it == _pairs.end()) return; // ended by an earlier hook before its enter went out
        if (!pair.low.collider.Alive() || !pair.high.collider.Alive()) {
            _pairs.erase(it); // no enter, so no exit owed
            return;
        }
        // Set before the hooks run, so one that ends this pair queues its exit. Hooks may also
        // erase from `_pairs`, so `it` is not used after this.
        it->entered = true;
    }
    DeliverSide(event.enter, pair, pair.low, pair.high, pair.normal);
    DeliverSide(event.enter, pair, pair.high, pair.low, -pair.normal);
}

void ContactTracker::DeliverSide(bool enter, const Pair& pair, const ContactParty& self, const ContactParty& other,
                                 const glm::vec3& normal) {
    Collider* selfCollider = self.collider.Unchecked();
    Collider* otherCollider = other.collider.Unchecked();
    if (!selfCollider || !otherCollider) return;
    GameObject* targets[2] = {&selfCollider->GetGameObject(), nullptr};
    // A body on the collider's own object adds no second target, so that object is called once.
    if (Rigidbody* body = self.body.Unchecked(); body && &body->GetGameObject() != targets[0])
        targets[1] = &body->GetGameObject();
    const Collision collision{otherCollider, other.body.Unchecked(), pair.point, normal};
    for (GameObject* target : targets) {
        // Tested just before each call, as the first target's hook may destroy or deactivate the
        // second.
        if (!target || !target->IsAlive() || !target->ActiveInHierarchy()) continue;
        if (pair.trigger) {
            if (enter)
                _scene.SendTriggerEnter(*target, *otherCollider);
            else
                _scene.SendTriggerExit(*target, *otherCollider);
        } else if (enter) {
            _scene.SendCollisionEnter(*target, collision);
        } else {
            _scene.SendCollisionExit(*target, collision);
        }
    }
}

} // namespace Engine::PhysicsDetail
