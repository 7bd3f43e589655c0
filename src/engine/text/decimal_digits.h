// Decimal digit strings of binary floating-point values: the common ground of the
// invariant number texts and the numeric format patterns. Finite values only.
#pragma once

#include <string>

namespace bw::engine {

struct DecimalDigits {
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // The value is 0.digits × 10^scale.
  int scale = 0;
};

// Fewest digits that read back as the same value.
DecimalDigits ShortestDigits(double value);
DecimalDigits ShortestDigits(float value);
// The exact binary value rounded to `significant` digits (1 to 17), ties to even.
DecimalDigits RoundedDigits(double value, int significant);
// Keeps `decimals` places after the point, rounding the digit string halves away from zero.
void RoundAwayFromZero(DecimalDigits& number, int decimals);
// General layout: fixed notation unless the scale passes maxDigits or the value is below 1E-04,
// then one leading digit and an exponent of at least two digits ("1E+21", "1.5E-05").
std::string WriteGeneral(const DecimalDigits& number, int maxDigits);

}  // namespace bw::engine
