#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/TypeBuilder.h"

/// A named shared float (a duration or a speed) that several trap behaviours read, level events
/// set, and the forced level-up raises. Readers take the value afresh each time they need it.
class FloatVariableReference : public Engine::Component {
public:
    /// For the designer only.
    std::string Name;
    /// Raised by AddValue with the new value.
    Engine::Serialization::AuthoredEvent<float> ValueChanged;

    float GetValue() const { return _variable; }
    /// Sets the value without raising ValueChanged.
    void SetValue(float value) { _variable = value; }
    /// Adds `value`, then raises ValueChanged with the new total.
    void AddValue(float value);

    /// The value of `variable`, or 0 when it is not assigned (warned once through `warned`, naming
    /// `owner` and its field, since an unassigned duration or speed is an authoring slip).
    static float ValueOrZero(const Engine::Ref<FloatVariableReference>& variable, const Engine::Component& owner,
                             const char* field, bool& warned);

    /// Shared values are durations and speeds, so the authored value must be above 0.
    static void Describe(Engine::Serialization::TypeBuilder<FloatVariableReference>& type);

private:
    float _variable = 1.0f;
};
