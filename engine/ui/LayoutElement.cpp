/*
 * Registers the hand-written layout sizes as serialized fields with their lower bounds.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serialization/TypeBuilder.h"

namespace Engine::UI {

void LayoutElement::Describe(Serialization::TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::_ignoreLayout);
    // The bound is kUnset (-1) and not 0, so a size left without an opinion remains a legal value.
    type.Field("minWidth", &LayoutElement::_minWidth).Min(kUnset);
    type.Field("minHeight", &LayoutElement::_minHeight).Min(kUnset);
    type.Field("preferredWidth", &LayoutElement::_preferredWidth).Min(kUnset);
    type.Field("preferredHeight", &LayoutElement::_preferredHeight).Min(kUnset);
    type.Field("flexibleWidth", &LayoutElement::_flexibleWidth).Min(kUnset);
    type.Field("flexibleHeight", &LayoutElement::_flexibleHeight).Min(kUnset);
}

} // namespace Engine::UI
