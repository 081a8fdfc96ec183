#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Object;

/// A generational id: a slot index and the slot's generation when the object took it. Index 0 is
/// never handed out, so a zero id is the null id.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return index == 0; }
    bool operator==(const ObjectId&) const = default;
};

/// The process-wide table behind every handle. An object is alive from registration until it is
/// marked destroyed; its memory (and so its slot) lasts until the scene frees it at the end of the
/// frame, after which the slot's generation moves on and old ids resolve to nothing.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    /// The object is going away: ids stop answering alive, but the memory is still there.
    static void MarkDestroyed(ObjectId id);
    /// The memory is gone: the slot is recycled under a new generation.
    static void Release(ObjectId id);

    static bool IsAlive(ObjectId id);
    /// The object while its memory exists (alive or being destroyed), else null.
    static Object* Resolve(ObjectId id);
    static std::size_t LiveCount();
    /// Why a handle holding `id` cannot be dereferenced, naming the id: for the assertion that
    /// stops it.
    static std::string DereferenceFault(ObjectId id);

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        bool destroyed = false;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
    static const Slot* Find(ObjectId id);
};

} // namespace Engine
