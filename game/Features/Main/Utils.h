#pragma once
#include <string>

namespace Game::Main {

/// Small text helpers shared by the interface.
class Utils {
public:
    Utils() = delete;

    /// Writes `number` in the compact form of the currency labels into `sb`, replacing its content:
    /// below 1000 in plain decimal (negatives included), otherwise in thousands, millions or billions
    /// with at most two decimals and the letter k, m or b (1500 → "1.5k", 999999 → "1000k").
    /// The caller keeps `sb` and reuses it, so a label refresh allocates nothing.
    static void FormatNumber(int number, std::string& sb);
};

} // namespace Game::Main
