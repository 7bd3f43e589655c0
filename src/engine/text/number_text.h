// Invariant number texts: parsing and writing with "." as the decimal point whatever the
// process locale, following the C# invariant-culture rules the saved data and tables assume.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bw::engine {

// White space around, one leading sign, decimal digits only ("1.5" and "1e3" fail),
// no thousands separators. Out of range fails. On failure `value` is 0.
bool TryParseInt32(std::string_view text, int32_t& value);
bool TryParseInt64(std::string_view text, int64_t& value);
// As the integers, plus a decimal point, an exponent ("1e3", ".5", "5.") and the words
// "Infinity" and "NaN" in any letter case. Too large gives infinity, too small zero.
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

std::string ToText(int32_t value);
std::string ToText(int64_t value);
// Shortest text that reads back as the same value: "1.5", "1E+21", "1E-05", "NaN", "-Infinity", "-0".
std::string ToText(float value);
std::string ToText(double value);

}  // namespace bw::engine
