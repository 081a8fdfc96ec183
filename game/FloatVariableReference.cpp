/*
 * Holds a shared float that changes through AddValue with an event, and gives readers a fallback
 * of 0 for an unassigned reference.
 */
#include "game/FloatVariableReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void FloatVariableReference::AddValue(float value) {
    _variable += value;
    // Raised after the store, so a listener that calls GetValue already sees the new total.
    ValueChanged.Invoke(_variable);
}

float FloatVariableReference::ValueOrZero(const Engine::Ref<FloatVariableReference>& variable,
                                          const Engine::Component& owner, const char* field, bool& warned) {
    if (const FloatVariableReference* found = variable.Get()) return found->GetValue();
    // The caller keeps the flag, so a value read repeatedly logs its missing reference once per
    // flag.
    if (!warned) {
        warned = true;
        Engine::Log::Warning(std::string(field) + " of the trap part \"" + owner.GetGameObject().Name() +
                             "\" names no FloatVariableReference; it counts as 0.");
    }
    return 0.0f;
}

void FloatVariableReference::Describe(Engine::Serialization::TypeBuilder<FloatVariableReference>& type) {
    type.Field("Name", &FloatVariableReference::Name);
    // The bound is on the authored value; SetValue and AddValue do not check it.
    type.Field("_variable", &FloatVariableReference::_variable).Above(0);
    type.Field("ValueChanged", &FloatVariableReference::ValueChanged);
    type.Method("SetValue", &FloatVariableReference::SetValue);
    type.Method("AddValue", &FloatVariableReference::AddValue);
}
