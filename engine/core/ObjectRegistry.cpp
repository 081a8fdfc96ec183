/*
 * Hands out slot-and-generation ids for objects and tells whether an id still refers to one. The
 * other lookups go through Find, which compares the id's generation with the slot's, so an id kept
 * after Release stops matching even when another object has taken its slot. An object goes from
 * Register to MarkDestroyed, after which IsAlive is false but Resolve still reaches it, and then
 * to Release. The table and free list are process-wide and take no lock.
 */
#include "engine/core/ObjectRegistry.h"

namespace Engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1); // slot 0 stays empty: the null id
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Bound only now, because emplace_back may have moved the slots.
    Slot& slot = slots[index];
    slot.object = object;
    slot.destroyed = false;
    return {index, slot.generation};
}

const ObjectRegistry::Slot* ObjectRegistry::Find(ObjectId id) {
    const auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation && slot.object ? &slot : nullptr;
}

void ObjectRegistry::MarkDestroyed(ObjectId id) {
    if (Find(id)) Slots()[id.index].destroyed = true;
}

void ObjectRegistry::Release(ObjectId id) {
    if (!Find(id)) return;
    Slot& slot = Slots()[id.index];
    slot.object = nullptr;
    slot.destroyed = false;
    // An object registered as {5, 1} leaves slot 5 at generation 2, so {5, 1} no longer matches.
    ++slot.generation;
    // After 0xFFFFFFFF the count wraps to 0, which is skipped.
    if (slot.generation == 0) slot.generation = 1;
    FreeList().push_back(id.index);
}

bool ObjectRegistry::IsAlive(ObjectId id) {
    const Slot* slot = Find(id);
    return slot && !slot->destroyed;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    const Slot* slot = Find(id);
    return slot ? slot->object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() {
    std::size_t count = 0;
    for (const Slot& slot : Slots())
        if (slot.object && !slot.destroyed) ++count;
    return count;
}

std::string ObjectRegistry::DereferenceFault(ObjectId id) {
    if (id.IsNull()) return "a null handle was dereferenced";
    const std::string named = "object #" + std::to_string(id.index) + " (generation " + std::to_string(id.generation) + ")";
    if (IsAlive(id)) return "a handle to " + named + " was dereferenced as a type the object is not";
    return "a handle to destroyed " + named + " was dereferenced";
}

} // namespace Engine
