#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The head-start offer's tuning per age, read from the remote "RewardedEnergyData" text
/// ({"datas": [{"min": 4, "max": 10, "incrementOnLose": 2}, ...]}, one entry per age): the energy
/// offered at first and after a win, how much more each loss adds, and the most it grows to.
struct HeadstartOffer {
    int min = 0;
    int max = 0;
    int incrementOnLose = 0;

    /// The offers in `text`, by age; none (with `problem` saying why) when the text is not such a
    /// list or an entry is not three whole numbers with 0 <= min <= max and a non-negative
    /// increment. Never throws: the text comes from outside.
    static std::optional<std::vector<HeadstartOffer>> Parse(std::string_view text, std::string& problem);
};
