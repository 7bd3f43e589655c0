/*
 * Rounds doubles and narrows numbers to integers, testing or clamping the range before each
 * narrowing cast. The decimal rounding and ToInt32Round both end in the one-argument
 * RoundHalfEven, so ties are settled in one place. ToInt32Round logs input it cannot represent,
 * while the truncating conversions return their fixed result silently.
 */
#include "engine/math/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

// From 2^52 on every double is a whole number.
constexpr double WholeFrom = 4503599627370496.0;
constexpr double TwoPow31 = 2147483648.0;
constexpr double TwoPow63 = 9223372036854775808.0;

constexpr double Powers10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

void LogRangeError(const char* what, double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  Debug::LogError(std::string(what) + ": value out of range: " + std::string(buffer, result.ptr));
}

}  // namespace

double RoundHalfEven(double value) {
  // Written as a negated comparison so that NaN, which fails every ordering test, returns here
  // along with infinities and large values.
  if (!(std::fabs(value) < WholeFrom)) return value;
  double floor = std::floor(value);
  double fraction = value - floor;
  double result = floor;
  // A tie moves up only from an odd floor: -2.5 has floor -3 and goes to -2, while 2.5 stays at 2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
  // Restores the sign of a zero result: -0.3 gives -0.0.
  return std::copysign(result, value);
}

double RoundHalfAwayFromZero(double value) {
  if (!(std::fabs(value) < WholeFrom)) return value;
  double whole = std::trunc(value);
  // Comparing the remainder avoids adding 0.5 to the value, a sum that can itself round up for
  // inputs just below a half.
  if (std::fabs(value - whole) >= 0.5) whole += std::copysign(1.0, value);
  return whole;
}

double RoundHalfEven(double value, int decimals) {
  if (decimals < 0 || decimals > 15) {
    Debug::LogError("RoundHalfEven: decimals out of range: " + std::to_string(decimals));
    decimals = std::clamp(decimals, 0, 15);
  }
  if (!(std::fabs(value) < 1e16)) return value;
  double power = Powers10[decimals];
  return RoundHalfEven(value * power) / power;
}

int32_t ToInt32Trunc(double value) {
  // The lower bound lies one below the minimum because truncation brings -2147483648.9 back to
  // -2147483648, which fits.
  if (!(value > -TwoPow31 - 1.0 && value < TwoPow31)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t ToInt64Trunc(double value) {
  if (!(value >= -TwoPow63 && value < TwoPow63)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t ToInt32Round(double value) {
  if (std::isnan(value)) {
    LogRangeError("ToInt32Round", value);
    return 0;
  }
  // The bounds differ because ties go to even: -2147483648.5 rounds to the minimum and is
  // accepted, while 2147483647.5 would round to 2^31 and is refused.
  if (!(value >= -TwoPow31 - 0.5 && value < TwoPow31 - 0.5)) {
    LogRangeError("ToInt32Round", value);
    return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(RoundHalfEven(value));
}

}  // namespace bw::engine
