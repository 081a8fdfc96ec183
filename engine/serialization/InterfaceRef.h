#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/RefCodec.h"

namespace Engine::Serialization {

/// A handle to a component known only by an interface it implements (a list of ITrapBehavior
/// filled with the behaviours on child objects). Like Ref<T>, it answers null once the component
/// is destroyed and never reaches freed memory.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    explicit InterfaceRef(Component* component)
        : _component(component), _interface(component ? dynamic_cast<I*>(component) : nullptr) {}

    /// The component as an I while it is alive, else null.
    I* Get() const { return _component.Alive() ? _interface : nullptr; }
    /// The component as an I; a dead handle stops at an assertion naming the component's id.
    I* operator->() const {
        I* found = Get();
        LANE_ASSERT(found, ObjectRegistry::DereferenceFault(_component.Id()));
        return found;
    }
    explicit operator bool() const { return Get() != nullptr; }
    /// The component behind the interface, as a handle.
    const Ref<Component>& GetComponent() const { return _component; }

private:
    Ref<Component> _component;
    I* _interface = nullptr;
};

/// Written like a component reference: "Root/Child" (the first component implementing I) or
/// {"object": "Root/Child", "component": "TrapMovement"}.
template <class I>
struct Codec<InterfaceRef<I>> {
    static std::string Kind() { return "path to a component implementing " + ShortTypeName<I>(); }
    static void Decode(const Json& json, InterfaceRef<I>& value, DecodeContext& context) {
        Object* found = context.ResolveObject(json, {true, RequirementFor<I>(), true});
        value = InterfaceRef<I>(static_cast<Component*>(found));
    }
    static Json Encode(const InterfaceRef<I>&) { return nullptr; }
};

} // namespace Engine::Serialization
