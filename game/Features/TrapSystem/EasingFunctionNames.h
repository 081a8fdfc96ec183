/*
 * Links text and easing curves for the serializer through one overload of DescribeEnum. The
 * parameter has no name because its type alone picks the overload; its value is never read. The
 * function sits in the namespace that encloses the enumeration, so an unqualified call with such a
 * value finds it by argument-dependent lookup.
 */
#pragma once
#include <array>

#include "engine/serialization/EnumName.h"
#include "game/Extensions/Easing.h"

namespace Game::Extensions {

/// The names trap templates write for an easing curve ("EaseInOutQuad"), in the enumeration's order.
inline auto DescribeEnum(Easing::EasingFunction) {
    using Engine::Serialization::EnumName;
    using F = Easing::EasingFunction;
    // The array's length is deduced from its entries, so a new curve takes one more line and no
    // count to update. The strings are what templates hold: an enumerator may be renamed as long
    // as its string stays.
    return std::array{
        EnumName{"Linear", F::Linear},
        EnumName{"EaseInQuad", F::EaseInQuad},
        EnumName{"EaseOutQuad", F::EaseOutQuad},
        EnumName{"EaseInOutQuad", F::EaseInOutQuad},
        EnumName{"EaseInCubic", F::EaseInCubic},
        EnumName{"EaseOutCirc", F::EaseOutCirc},
        EnumName{"EaseInCirc", F::EaseInCirc},
        EnumName{"EaseOutCubic", F::EaseOutCubic},
        EnumName{"EaseInOutCubic", F::EaseInOutCubic},
        EnumName{"EaseInQuart", F::EaseInQuart},
        EnumName{"EaseOutQuart", F::EaseOutQuart},
        EnumName{"EaseInOutQuart", F::EaseInOutQuart},
        EnumName{"EaseInQuint", F::EaseInQuint},
        EnumName{"EaseOutQuint", F::EaseOutQuint},
        EnumName{"EaseInOutQuint", F::EaseInOutQuint},
        EnumName{"EaseInBack", F::EaseInBack},
        EnumName{"EaseOutBack", F::EaseOutBack},
        EnumName{"EaseInOutBack", F::EaseInOutBack},
        EnumName{"EaseInElastic", F::EaseInElastic},
        EnumName{"EaseOutElastic", F::EaseOutElastic},
        EnumName{"EaseInOutElastic", F::EaseInOutElastic},
        EnumName{"EaseInBounce", F::EaseInBounce},
        EnumName{"EaseOutBounce", F::EaseOutBounce},
        EnumName{"EaseInOutBounce", F::EaseInOutBounce},
        EnumName{"EaseInSine", F::EaseInSine},
        EnumName{"EaseOutSine", F::EaseOutSine},
        EnumName{"EaseInOutSine", F::EaseInOutSine},
        EnumName{"EaseInExpo", F::EaseInExpo},
        EnumName{"EaseOutExpo", F::EaseOutExpo},
        EnumName{"EaseInOutExpo", F::EaseInOutExpo},
    };
}

} // namespace Game::Extensions
