/*
 * Converts numbers to and from text with the standard character conversions, which ignore the
 * process locale. Parsing trims white space, takes off one sign and works on the unsigned
 * remainder, applying the sign at the end. The output value is zeroed first, so a failed parse
 * leaves 0 behind. Writing real numbers goes through the shortest decimal digits and the shared
 * general layout.
 */
#include "engine/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/text/decimal_digits.h"

namespace bw::engine {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Removes one leading sign; true when it was a minus.
bool TakeSign(std::string_view& s) {
  // False covers both a plus and no sign at all; the caller need not tell them apart.
  if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
  bool negative = s.front() == '-';
  s.remove_prefix(1);
  return negative;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Comparing with both end iterators makes texts of different length unequal, and the folding
  // covers ASCII letters without consulting the locale.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

template <typename T>
bool ParseInteger(std::string_view text, T& value) {
  value = 0;
  std::string_view s = Trim(text);
  bool negative = TakeSign(s);
  // Catches text with nothing after the sign, and a second sign as in "+-5".
  if (s.empty() || !IsDigit(s.front())) return false;
  uint64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  // The end check rejects leftovers: "1.5" and "1e3" both stop after the 1.
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  using Unsigned = std::make_unsigned_t<T>;
  // The negative range reaches one further: for 32 bits the limit is 2147483647, or 2147483648
  // after a minus.
  uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  Unsigned bits = static_cast<Unsigned>(magnitude);
  // Negating in the unsigned type keeps the lowest value well defined; the magnitude 2147483648
  // has no positive 32-bit signed form to negate.
  value = static_cast<T>(negative ? static_cast<Unsigned>(0u - bits) : bits);
  return true;
}

// Checks the real-number syntax and estimates the decimal magnitude, which tells an
// overflow from an underflow when std::from_chars reports the value out of range.
bool ScanReal(std::string_view s, int64_t& magnitude) {
  std::size_t i = 0;
  int64_t leadingDigits = 0;
  int64_t zerosAfterPoint = 0;
  bool seenNonZero = false;
  bool anyDigit = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    anyDigit = true;
    if (s[i] != '0') seenNonZero = true;
    // Leading zeros do not count towards the size, so "007" has a magnitude of 1.
    if (seenNonZero) ++leadingDigits;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      anyDigit = true;
      if (s[i] != '0') seenNonZero = true;
      // Zeros directly after the point lower the magnitude while no other digit has been seen:
      // "0.001" gives -2.
      if (!seenNonZero) ++zerosAfterPoint;
    }
  }
  if (!anyDigit) return false;
  int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent mark needs something after it, so "1e" and "1e+" fail here.
    if (i == s.size()) return false;
    for (; i < s.size() && IsDigit(s[i]); ++i)
      exponent = std::min<int64_t>(exponent * 10 + (s[i] - '0'), 1'000'000'000);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != s.size()) return false;
  magnitude = (leadingDigits > 0 ? leadingDigits : -zerosAfterPoint) + exponent;
  return true;
}

template <typename T>
bool ParseReal(std::string_view text, T& value) {
  value = 0;
  std::string_view s = Trim(text);
  bool negative = TakeSign(s);
  T parsed = 0;
  if (EqualsIgnoreCase(s, "Infinity")) {
    parsed = std::numeric_limits<T>::infinity();
  } else if (EqualsIgnoreCase(s, "NaN")) {
    // The sign is dropped for this word, so "-NaN" reads the same as "NaN".
    value = std::numeric_limits<T>::quiet_NaN();
    return true;
  } else {
    int64_t magnitude = 0;
    // The scan must come first because std::from_chars would accept a minus of its own, its own
    // words for infinity, and a valid prefix with text left over.
    if (!ScanReal(s, magnitude)) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
    // Out of range leaves the parsed value unset, so the estimate decides: "1e400" has magnitude
    // 401 and becomes infinity, "1e-400" has -399 and becomes zero.
    if (ec == std::errc::result_out_of_range)
      parsed = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    else if (ec != std::errc() || ptr != s.data() + s.size())
      return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

template <typename T>
std::string IntegerText(T value) {
  // Room enough for the longest 64-bit value, 20 characters with its minus; to_chars adds no
  // terminator, so the length comes from its end pointer.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Shortest digits, in fixed notation until the scale passes the digits that
// any value of the type may need (17 for double, 9 for float).
template <typename T>
std::string RealText(T value, int roundTripDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  DecimalDigits number = ShortestDigits(value);
  return WriteGeneral(number, std::max(static_cast<int>(number.digits.size()), roundTripDigits));
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& value) { return ParseInteger(text, value); }
bool TryParseInt64(std::string_view text, int64_t& value) { return ParseInteger(text, value); }
bool TryParseFloat(std::string_view text, float& value) { return ParseReal(text, value); }
bool TryParseDouble(std::string_view text, double& value) { return ParseReal(text, value); }

std::string ToText(int32_t value) { return IntegerText(value); }
std::string ToText(int64_t value) { return IntegerText(value); }
std::string ToText(float value) { return RealText(value, 9); }
std::string ToText(double value) { return RealText(value, 17); }

}  // namespace bw::engine
