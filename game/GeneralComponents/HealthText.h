#pragma once
#include <string>

namespace Game::GeneralComponents {

/// A health value as players read it: the shortest decimal that reads back as the same float, with
/// a point and no group separators ("70", "62.5", "2147483648").
std::string HealthText(float value);

} // namespace Game::GeneralComponents
