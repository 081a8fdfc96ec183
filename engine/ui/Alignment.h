#pragma once
#include "engine/serialization/EnumName.h"

#include <array>

namespace Engine::UI {

/// One of nine points of a box: a row from the top and a column from the left. Where a layout
/// group gathers its children when they do not fill it.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How far along an axis the point stands: 0, 0.5 or 1 from the left (axis 0) or from the top
/// (axis 1).
inline float AlignmentFraction(Alignment alignment, int axis) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

inline auto DescribeEnum(Alignment) {
    using E = Serialization::EnumName<Alignment>;
    return std::array{E{"UpperLeft", Alignment::UpperLeft},       E{"UpperCenter", Alignment::UpperCenter},
                      E{"UpperRight", Alignment::UpperRight},     E{"MiddleLeft", Alignment::MiddleLeft},
                      E{"MiddleCenter", Alignment::MiddleCenter}, E{"MiddleRight", Alignment::MiddleRight},
                      E{"LowerLeft", Alignment::LowerLeft},       E{"LowerCenter", Alignment::LowerCenter},
                      E{"LowerRight", Alignment::LowerRight}};
}

} // namespace Engine::UI
