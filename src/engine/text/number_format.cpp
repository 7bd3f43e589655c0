/*
 * Writes numbers with a fixed or patterned count of decimals, or in a seven-digit general form.
 * Patterns are parsed into digit limits, while the fixed form builds the same limits directly, and
 * both then share one writer. That writer rounds twice, first to the digits the type can hold and
 * then to the requested places. Infinities and NaN are turned into words before any digit work,
 * which takes finite values.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/log/debug.h"
#include "engine/text/decimal_digits.h"
#include "engine/text/number_text.h"

namespace bw::engine {

namespace {

constexpr int MaxDecimals = 15;

struct NumberPattern {
  int minInteger = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
};

bool ParsePattern(std::string_view text, NumberPattern& pattern) {
  std::size_t point = text.find('.');
  std::string_view integer = text.substr(0, point);
  // The missing point is handled apart because npos + 1 would wrap to 0 and read the whole pattern
  // as the fraction.
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  auto valid = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c == '#' || c == '0'; });
  };
  if (text.empty() || !valid(integer) || !valid(fraction) || fraction.size() > MaxDecimals) return false;
  std::size_t firstZero = integer.find('0');
  // Places from the first '0' up to the point are mandatory: "#0" needs one digit and "0#" needs
  // two. Without a '0' the integer part may be empty, so 0.5 with "#.0" gives ".5".
  pattern.minInteger = firstZero == std::string_view::npos ? 0 : static_cast<int>(integer.size() - firstZero);
  std::size_t lastZero = fraction.rfind('0');
  // Places up to the last '0' are mandatory and later '#' places are optional: "0.0#" keeps one to
  // two decimals.
  pattern.minDecimals = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
  pattern.maxDecimals = static_cast<int>(fraction.size());
  return true;
}

std::string SpecialText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string WritePattern(double value, int significant, const NumberPattern& pattern) {
  if (!std::isfinite(value)) return SpecialText(value);
  // The first rounding removes binary noise: 1.005 is stored slightly below its decimal text, but
  // at 15 digits it becomes "1005" with scale 1, which the second rounding can lift to 1.01.
  DecimalDigits number = RoundedDigits(value, significant);
  RoundAwayFromZero(number, pattern.maxDecimals);
  const std::string& digits = number.digits;
  auto digitAt = [&](int pos) {
    // Positions outside the digit string read as zero. This fills 1500, held as "15" with scale 4,
    // and 0.05, held as "5" with scale -1, whose first decimal is position -1.
    return pos >= 0 && pos < static_cast<int>(digits.size()) ? digits[pos] : '0';
  };

  std::string integer;
  for (int pos = 0; pos < number.scale; ++pos) integer.push_back(digitAt(pos));
  if (static_cast<int>(integer.size()) < pattern.minInteger)
    integer.insert(0, pattern.minInteger - integer.size(), '0');
  std::string fraction;
  for (int k = 0; k < pattern.maxDecimals; ++k) fraction.push_back(digitAt(number.scale + k));
  while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0')
    fraction.pop_back();

  std::string out;
  // Tested after rounding, so a small negative value whose digits have vanished gets no minus.
  if (number.negative && !digits.empty()) out.push_back('-');
  out += integer;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

// Formats keep the digits a value of the type is good for: 15 for double, 7 for float.
template <typename T>
constexpr int PatternDigits = std::is_same_v<T, float> ? 7 : 15;

template <typename T>
std::string FormatPatternOf(T value, std::string_view text) {
  NumberPattern pattern;
  if (!ParsePattern(text, pattern)) {
    Debug::LogError("FormatPattern: unsupported pattern \"" + std::string(text) + "\"");
    return ToText(value);
  }
  return WritePattern(value, PatternDigits<T>, pattern);
}

template <typename T>
std::string FormatFixedOf(T value, int decimals) {
  if (decimals < 0 || decimals > MaxDecimals) {
    Debug::LogError("FormatFixed: decimals out of range: " + ToText(decimals));
    // A bad count still yields a text: -1 is written with 0 places and 20 with 15.
    decimals = std::clamp(decimals, 0, MaxDecimals);
  }
  return WritePattern(value, PatternDigits<T>, NumberPattern{1, decimals, decimals});
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) { return FormatPatternOf(value, pattern); }
std::string FormatPattern(float value, std::string_view pattern) { return FormatPatternOf(value, pattern); }
std::string FormatFixed(double value, int decimals) { return FormatFixedOf(value, decimals); }
std::string FormatFixed(float value, int decimals) { return FormatFixedOf(value, decimals); }

std::string FormatGeneral7(double value) {
  if (!std::isfinite(value)) return SpecialText(value);
  DecimalDigits number = RoundedDigits(value, 7);
  if (number.digits.empty()) number.negative = false;
  return WriteGeneral(number, 7);
}
std::string FormatGeneral7(float value) { return FormatGeneral7(static_cast<double>(value)); }

}  // namespace bw::engine
