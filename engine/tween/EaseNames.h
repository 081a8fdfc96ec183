/*
 * Supplies the table that pairs each Ease value with its text, for serialization code to read or
 * write a curve by name.
 */
#pragma once
// The standard eases by the names documents give them ("OutQuad"), so an authored setting can
// name a curve.
#include "engine/serialization/EnumName.h"
#include "engine/tween/EaseCurve.h"

#include <array>

namespace Engine::Tweening {

// The argument's value is ignored; its type selects this overload. Standing in Ease's own
// namespace lets argument-dependent lookup find it from elsewhere.
inline auto DescribeEnum(Ease) {
    using E = Serialization::EnumName<Ease>;
    // The length is deduced from the entries, so an Ease value added without a line here still
    // compiles but has no name in this table. Changing a text changes what authored documents must
    // say.
    return std::array{
        E{"Linear", Ease::Linear},         E{"InSine", Ease::InSine},         E{"OutSine", Ease::OutSine},
        E{"InOutSine", Ease::InOutSine},   E{"InQuad", Ease::InQuad},         E{"OutQuad", Ease::OutQuad},
        E{"InOutQuad", Ease::InOutQuad},   E{"InCubic", Ease::InCubic},       E{"OutCubic", Ease::OutCubic},
        E{"InOutCubic", Ease::InOutCubic}, E{"InQuart", Ease::InQuart},       E{"OutQuart", Ease::OutQuart},
        E{"InOutQuart", Ease::InOutQuart}, E{"InQuint", Ease::InQuint},       E{"OutQuint", Ease::OutQuint},
        E{"InOutQuint", Ease::InOutQuint}, E{"InExpo", Ease::InExpo},         E{"OutExpo", Ease::OutExpo},
        E{"InOutExpo", Ease::InOutExpo},   E{"InCirc", Ease::InCirc},         E{"OutCirc", Ease::OutCirc},
        E{"InOutCirc", Ease::InOutCirc},   E{"InBack", Ease::InBack},         E{"OutBack", Ease::OutBack},
        E{"InOutBack", Ease::InOutBack},   E{"InElastic", Ease::InElastic},   E{"OutElastic", Ease::OutElastic},
        E{"InOutElastic", Ease::InOutElastic}, E{"InBounce", Ease::InBounce}, E{"OutBounce", Ease::OutBounce},
        E{"InOutBounce", Ease::InOutBounce},
    };
}

} // namespace Engine::Tweening
