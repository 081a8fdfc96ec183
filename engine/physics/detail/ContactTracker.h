#pragma once
#include "engine/core/Object.h"
#include "engine/core/ObjectFwd.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Engine::PhysicsDetail {

/// One side of a contact: the collider, its place in the enable order, and its body at the time.
struct ContactParty {
    std::uint64_t serial = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> body;
};

/// Two colliders found touching after a step; `low` was enabled before `high`.
struct Touch {
    ContactParty low;
    ContactParty high;
    bool trigger = false;
    glm::vec3 point{0.0f};   ///< solid pairs: where they touch
    glm::vec3 normal{0.0f};  ///< solid pairs: unit, from `high` toward `low`
    float separation = 0.0f; ///< solid pairs: negative when they overlap; the deepest point is kept
};

/// The contact pairs of one world, their per-step events, and the delivery of those events to the
/// scene. Knows nothing of the simulation: the world hands it the touches it found.
///
/// Delivery never reaches a dead or inactive object. An enter goes out only while both colliders
/// are alive and the pair still stands; an exit goes out to each live side even when the other side
/// is being destroyed (its memory lasts until the end of the frame, so the reference is sound).
class ContactTracker {
public:
    explicit ContactTracker(Scene& scene) : _scene(scene) {}

    /// Start of a step: clears the events and holds new exits until the step delivers its contacts.
    void BeginStep();
    /// End of a step: the touches become exits (pairs gone) and enters (pairs new), exits first,
    /// each list in pair order, after any exits queued during the step; then all are delivered.
    void EndStep(const std::vector<Touch>& touches);
    /// Ends every pair of that collider with an exit, delivered at once unless a step is running or
    /// contacts are being delivered, in which case it joins the end of the queue.
    void EndPairsOf(std::uint64_t serial);
    std::size_t PairCount() const { return _pairs.size(); }

private:
    struct Pair {
        ContactParty low;
        ContactParty high;
        bool trigger = false;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        bool entered = false; // its enter went out; only then is an exit owed
    };
    struct Event {
        bool enter = false;
        Pair pair;
    };

    static bool Before(const Pair& a, const Pair& b);
    std::vector<Pair>::iterator Find(const Pair& key);
    void Flush();
    void Deliver(const Event& event);
    void DeliverSide(bool enter, const Pair& pair, const ContactParty& self, const ContactParty& other,
                     const glm::vec3& normal);

    Scene& _scene;
    std::vector<Pair> _pairs; // sorted by Before
    // EndStep's working lists, kept so that a step allocates nothing.
    std::vector<Pair> _found, _kept;
    std::vector<std::size_t> _order;
    std::vector<Event> _enters;
    std::vector<Event> _events;
    std::size_t _next = 0; // first event not yet delivered
    bool _holding = false;
    bool _delivering = false;
};

} // namespace Engine::PhysicsDetail
