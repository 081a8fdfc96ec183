#pragma once
#include <string>

namespace TestSupport {

/// The GUID text with `n` as its last digits ("00000000-0000-0000-0000-000000000007"): GUIDs a
/// test can name by number.
inline std::string GuidText(int n) {
    const std::string digits = std::to_string(n);
    return "00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits;
}

} // namespace TestSupport
