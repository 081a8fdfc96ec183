#pragma once
#include <string>
#include <vector>

namespace App {

/// Raises the hub event `name` through its raiser, with the arguments parsed as its parameters
/// (numbers, `true`/`false`, vectors as `x,y,z`). Answers an error message, or empty on success.
/// Events that carry game objects cannot be raised from text and say so.
std::string RaiseEvent(const std::string& name, const std::vector<std::string>& args);

} // namespace App
