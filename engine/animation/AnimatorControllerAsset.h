#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/serialization/DataAsset.h"

#include <memory>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// A state machine as a document: {"controller": {"parameters": [...], "states": [...],
/// "transitions": [...], "entryState": "Run"}}. Every animator that names it plays the one machine;
/// a machine with faults is refused when the document is read.
class AnimatorControllerAsset final : public Serialization::DataAsset {
public:
    /// The machine, made on first use and shared from then on (named after the document).
    std::shared_ptr<const AnimatorController> Controller();

    static void Describe(Serialization::TypeBuilder<AnimatorControllerAsset>& type);

private:
    AnimatorController _authored;
    std::shared_ptr<const AnimatorController> _shared;
};

} // namespace Engine
