/*
 * Blends the width and height ratios as logarithms, so that twice as large and half as large
 * cancel out to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/serialization/TypeBuilder.h"

#include <cmath>

namespace Engine::UI {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1.0f;
    const float byWidth = std::log2(screen.x / _referenceResolution.x);
    const float byHeight = std::log2(screen.y / _referenceResolution.y);
    // With the 1080 by 1920 reference and a match of 0.5, a 2160 by 1920 screen gives 2^0.5, about
    // 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * _match);
}

void CanvasScaler::Describe(Serialization::TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::_referenceResolution);
    type.Field("matchWidthOrHeight", &CanvasScaler::_match).Min(0).Max(1);
}

} // namespace Engine::UI
