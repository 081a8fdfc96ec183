#pragma once
#include "engine/core/Component.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// Shows what lies below its object only inside its object's rectangle (upright on screen): the
/// rest is neither drawn nor hit. Masks inside masks show only where both let through. For
/// viewports of strips that slide, such as the ages' cards.
class RectMask2D final : public Component {
public:
    static void Describe(Serialization::TypeBuilder<RectMask2D>&) {}
};

} // namespace Engine::UI
