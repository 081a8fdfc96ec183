#pragma once
#include "engine/core/Assert.h"
#include "engine/core/ObjectRegistry.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

/// Base of everything a scene owns (objects and their components): a registered id, so that
/// handles to it can tell whether it is still alive.
class Object {
public:
    Object() : _id(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Release(_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    /// False from the moment Destroy is called on it (or on an owner), though its memory lasts
    /// until the end of the frame.
    bool IsAlive() const { return ObjectRegistry::IsAlive(_id); }

private:
    ObjectId _id;
};

/// A typed generational handle: the only way a component keeps another object past the current
/// call. It never reaches freed memory; `Get()` answers null once the object is destroyed, and
/// `*ref` or `ref->` on a dead handle stops at an assertion naming the object's id.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _id = static_cast<const Object*>(object)->Id();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _id(other.Id()), _ptr(other.Unchecked()) {}

    bool Alive() const { return ObjectRegistry::IsAlive(_id); }
    explicit operator bool() const { return Alive(); }
    T* Get() const { return Alive() ? _ptr : nullptr; }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    ObjectId Id() const { return _id; }

    /// The object while its memory exists, even if it is being destroyed: for shut-down code that
    /// must still reach objects torn down in the same pass.
    T* Unchecked() const { return ObjectRegistry::Resolve(_id) ? _ptr : nullptr; }

    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const { return !Alive(); }

private:
    T* Live() const {
        T* object = Get();
        LANE_ASSERT(object, ObjectRegistry::DereferenceFault(_id));
        return object;
    }

    ObjectId _id;
    T* _ptr = nullptr;
};

} // namespace Engine
