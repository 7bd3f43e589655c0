// Explicit rounding and float-to-integer conversions with the results of the C# runtime on
// x64, independent of the FPU rounding mode and free of undefined behaviour.
#pragma once

#include <cstdint>

namespace bw::engine {

// Nearest whole number, halves to the even neighbour (Math.Round): 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);
// Nearest whole number, halves away from zero: 2.5 -> 3, -2.5 -> -3.
double RoundHalfAwayFromZero(double value);
// Math.Round(value, decimals): scales by 10^decimals (0 to 15), rounds halves to even, scales back;
// values of 1E16 and more come back unchanged.
double RoundHalfEven(double value, int decimals);

// Unchecked (int) cast: truncates toward zero; NaN and out of range give INT32_MIN.
int32_t ToInt32Trunc(double value);
// Unchecked (long) cast: truncates toward zero; NaN and out of range give INT64_MIN.
int64_t ToInt64Trunc(double value);
// The int nearest to `value`: sums of table and save values reckoned in 64 bits, held to the ints.
int32_t SaturateToInt32(int64_t value);
// Convert.ToInt32: rounds halves to even; NaN gives 0 and out of range saturates, with an error log.
int32_t ToInt32Round(double value);

}  // namespace bw::engine
