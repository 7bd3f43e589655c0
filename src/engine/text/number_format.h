// Numeric format patterns and the general format with seven significant digits, as the
// game's amount texts and save values use them; invariant, "." as the decimal point.
#pragma once

#include <string>
#include <string_view>

namespace bw::engine {

// Patterns of '#' and '0' with an optional '.' ("0", "#0", "#0.0", "#0.00"). A double is first
// rounded to 15 significant digits (a float to 7), then to the pattern's decimals halves away
// from zero, so 1.005 gives "1.01" with "#0.00". A value that rounds to zero prints no sign.
// An unsupported pattern logs an error and gives ToText(value).
std::string FormatPattern(double value, std::string_view pattern);
std::string FormatPattern(float value, std::string_view pattern);
// The same rounding with exactly `decimals` places (0 to 15): FormatFixed(2.5, 2) is "2.50".
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);
// At most 7 significant digits, no trailing zeros, exponent form past 7 digits or below 1E-04:
// 2 -> "2", 1.5 -> "1.5", 12345678 -> "1.234568E+07". Negative zero prints "0".
std::string FormatGeneral7(double value);
std::string FormatGeneral7(float value);

}  // namespace bw::engine
