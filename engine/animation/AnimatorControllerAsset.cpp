/*
 * Maps state machine documents onto the controller structs and gives each asset one shared
 * controller. The Describe overloads bind document keys to members, one overload for each struct.
 * Limits on a single value sit beside its field, while rules that span several fields, such as a
 * transition leading to a real state, come from Validate through the check on the whole
 * controller. Controller copies the authored data once, on first use.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include "engine/serialization/EnumName.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

// The unnamed parameter only selects the overload by enum type; its value is not read. Documents
// hold these strings, so changing one breaks the documents that use it.
static auto DescribeEnum(AnimatorParameterType) {
    using E = Serialization::EnumName<AnimatorParameterType>;
    return std::array{E{"Float", AnimatorParameterType::Float}, E{"Int", AnimatorParameterType::Int},
                      E{"Bool", AnimatorParameterType::Bool}, E{"Trigger", AnimatorParameterType::Trigger}};
}
static auto DescribeEnum(AnimatorConditionMode) {
    using E = Serialization::EnumName<AnimatorConditionMode>;
    return std::array{E{"If", AnimatorConditionMode::If},           E{"IfNot", AnimatorConditionMode::IfNot},
                      E{"Greater", AnimatorConditionMode::Greater}, E{"Less", AnimatorConditionMode::Less},
                      E{"Equals", AnimatorConditionMode::Equals},   E{"NotEqual", AnimatorConditionMode::NotEqual}};
}
static void Describe(Serialization::TypeBuilder<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name).Required();
    type.Field("type", &AnimatorParameter::type);
    type.Field("defaultFloat", &AnimatorParameter::defaultFloat);
    type.Field("defaultInt", &AnimatorParameter::defaultInt);
    type.Field("defaultBool", &AnimatorParameter::defaultBool);
}
static void Describe(Serialization::TypeBuilder<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter).Required();
    type.Field("mode", &AnimatorCondition::mode);
    type.Field("threshold", &AnimatorCondition::threshold);
}
static void Describe(Serialization::TypeBuilder<AnimationEvent>& type) {
    // Only the lower limit is stated here; Validate refuses a time above 1.
    type.Field("normalizedTime", &AnimationEvent::normalizedTime).Min(0);
    type.Field("function", &AnimationEvent::function).Required();
}
static void Describe(Serialization::TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name).Required();
    type.Field("duration", &AnimatorState::duration).Above(0);
    type.Field("loop", &AnimatorState::loop);
    type.Field("speed", &AnimatorState::speed);
    type.Field("speedParameter", &AnimatorState::speedParameter);
    type.Field("events", &AnimatorState::events);
}
static void Describe(Serialization::TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to).Required();
    type.Field("conditions", &AnimatorTransition::conditions);
    type.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    type.Field("exitTime", &AnimatorTransition::exitTime).Min(0);
}
static void Describe(Serialization::TypeBuilder<AnimatorController>& type) {
    type.Field("name", &AnimatorController::name);
    type.Field("parameters", &AnimatorController::parameters);
    type.Field("states", &AnimatorController::states);
    type.Field("transitions", &AnimatorController::transitions);
    type.Field("entryState", &AnimatorController::entryState);
    // An empty result means no faults. Faults a and b come out as "a; b", since the separator is
    // added only once there is text before it.
    type.Check([](const AnimatorController& controller) -> std::string {
        std::string faults;
        for (const std::string& fault : controller.Validate()) faults += (faults.empty() ? "" : "; ") + fault;
        return faults;
    });
}

std::shared_ptr<const AnimatorController> AnimatorControllerAsset::Controller() {
    if (!_shared) {
        // Works on a copy so that the name can be filled in without touching the authored data.
        // Once stored, the controller is reached only as const, and holders of the pointer keep it
        // alive without the asset.
        auto made = std::make_shared<AnimatorController>(_authored);
        // Validate puts this name in its messages, so faults in an unnamed machine can still be
        // traced to a document.
        if (made->name.empty()) made->name = AssetPath();
        _shared = std::move(made);
    }
    return _shared;
}

void AnimatorControllerAsset::Describe(Serialization::TypeBuilder<AnimatorControllerAsset>& type) {
    type.Field("controller", &AnimatorControllerAsset::_authored);
}

} // namespace Engine
