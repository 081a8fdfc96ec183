#include "game/Features/Main/Utils.h"

#include <charconv>
#include <cstdint>
#include <iterator>

namespace Game::Main {

namespace {

void AppendInteger(std::int64_t value, std::string& out)
{
    char buffer[24];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    out.append(buffer, result.ptr);
}

// Appends `value` (1 to 1000, as the divisions below yield) with at most two decimals, trailing
// zeros and a bare point dropped. Rounding works on the value's seven significant decimal digits,
// the precision a float holds, half away from zero: 1.005 (stored as 1.00499999...) reads as 1.005
// to the player and so shows as 1.01, not 1.
void AppendTwoDecimals(float value, std::string& out)
{
    // "d.dddddde+XX": seven significant digits, correctly rounded from the float.
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, 6);
    std::int64_t digits = text[0] - '0';
    for (int i = 2; i < 8; ++i) {
        digits = digits * 10 + (text[i] - '0');
    }
    int exponent = 0;
    std::from_chars(text + 10, written.ptr, exponent);
    if (text[9] == '-') {
        exponent = -exponent;
    }

    // digits × 10^(exponent − 6) in hundredths is digits × 10^(exponent − 4); with value below
    // 10000 the exponent is at most 3, so this always drops at least one digit.
    std::int64_t dropped = 1;
    for (int i = exponent; i < 4; ++i) {
        dropped *= 10;
    }
    const std::int64_t hundredths = (digits + dropped / 2) / dropped;

    AppendInteger(hundredths / 100, out);
    const auto fraction = static_cast<int>(hundredths % 100);
    if (fraction == 0) {
        return;
    }
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) {
        out += static_cast<char>('0' + fraction % 10);
    }
}

} // namespace

void Utils::FormatNumber(int number, std::string& sb)
{
    sb.clear();
    if (number < 1000) {
        AppendInteger(number, sb);
        return;
    }

    float divisor = 1000.0f;
    char suffix = 'k';
    if (number >= 1'000'000'000) {
        divisor = 1'000'000'000.0f;
        suffix = 'b';
    } else if (number >= 1'000'000) {
        divisor = 1'000'000.0f;
        suffix = 'm';
    }
    AppendTwoDecimals(static_cast<float>(number) / divisor, sb);
    sb += suffix;
}

} // namespace Game::Main
