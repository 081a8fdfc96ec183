#pragma once
#include <array>

#include "engine/serialization/EnumName.h"

namespace Game::GeneralComponents {

/// The outline a health bar is drawn with; the number is what the shader's "_shape" receives.
enum class ShapeType { Circle = 0, Box = 1, Rhombus = 2 };

/// The names documents use for the outlines.
inline auto DescribeEnum(ShapeType) {
    using Engine::Serialization::EnumName;
    return std::array{EnumName{"Circle", ShapeType::Circle}, EnumName{"Box", ShapeType::Box},
                      EnumName{"Rhombus", ShapeType::Rhombus}};
}

} // namespace Game::GeneralComponents
