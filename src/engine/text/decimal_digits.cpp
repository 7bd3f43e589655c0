/*
 * Converts floating-point values to decimal digits and a scale, rounds them in decimal and writes
 * them as text. The value is 0.digits times ten to the scale: 1250 is "125" with scale 4, and zero
 * has no digits and scale 0. Digits carry no trailing zeros, a form that FromScientific sets up
 * and RoundAwayFromZero restores.
 */
#include "engine/text/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bw::engine {

namespace {

// Reads std::to_chars scientific output ("-1.25e+03", "5e-07").
DecimalDigits FromScientific(const char* begin, const char* end) {
  DecimalDigits number;
  const char* p = begin;
  if (p != end && *p == '-') {
    number.negative = true;
    ++p;
  }
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') number.digits.push_back(*p);
  int exponent = 0;
  if (p != end) {
    ++p;
    bool negativeExponent = p != end && *p == '-';
    // std::from_chars accepts no plus sign, so the sign is skipped here and applied afterwards.
    if (p != end && (*p == '-' || *p == '+')) ++p;
    std::from_chars(p, end, exponent);
    if (negativeExponent) exponent = -exponent;
  }
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  number.scale = number.digits.empty() ? 0 : exponent + 1;
  return number;
}

template <typename T>
DecimalDigits Shortest(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return FromScientific(buffer, result.ptr);
}

}  // namespace

DecimalDigits ShortestDigits(double value) { return Shortest(value); }
// Kept apart from the double overload because the shortest digits depend on the type: 0.1f gives
// "1", but widened to double it would give "10000000149011612".
DecimalDigits ShortestDigits(float value) { return Shortest(value); }

DecimalDigits RoundedDigits(double value, int significant) {
  char buffer[64];
  // to_chars counts the digits after the point, and one more stands before it.
  int precision = std::clamp(significant, 1, 17) - 1;
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
  return FromScientific(buffer, result.ptr);
}

void RoundAwayFromZero(DecimalDigits& number, int decimals) {
  std::string& digits = number.digits;
  // Index of the first digit to drop. For 1.25 and one decimal it is 1 + 1 = 2, the digit there is
  // 5, and "12" becomes "13", so 1.3.
  int keep = number.scale + decimals;
  if (keep >= static_cast<int>(digits.size())) return;
  // The first digit lies beyond the rounding place, as with 0.004 to one decimal, so the result is
  // zero. At keep 0 the first digit still decides: 0.05 becomes 0.1.
  if (keep < 0) {
    digits.clear();
    number.scale = 0;
    return;
  }
  bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    // All kept digits were nines, or none were kept, so the carry makes a new leading 1: 9.96 to
    // one decimal becomes "1" with scale 2, which is 10.
    if (digits.empty()) {
      digits.push_back('1');
      ++number.scale;
    } else {
      ++digits.back();
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) number.scale = 0;
}

std::string WriteGeneral(const DecimalDigits& number, int maxDigits) {
  const std::string& digits = number.digits;
  std::string out;
  if (number.negative) out.push_back('-');
  int pointPos = number.scale;
  // With maxDigits 15, 1e14 has scale 15 and is written out, while 1e15 becomes "1E+15". At the
  // small end 0.0001 has scale -3 and stays plain, and 0.00001 becomes "1E-05".
  bool scientific = !digits.empty() && (pointPos > maxDigits || pointPos < -3);
  if (scientific) pointPos = 1;

  std::size_t next = 0;
  if (pointPos > 0) {
    // Zeros stand in once the digits run out, so "125" with scale 4 is written as 1250.
    for (int i = 0; i < pointPos; ++i) out.push_back(next < digits.size() ? digits[next++] : '0');
  } else {
    out.push_back('0');
  }
  if (next < digits.size()) {
    out.push_back('.');
    for (int i = pointPos; i < 0; ++i) out.push_back('0');
    out.append(digits, next);
  }
  if (scientific) {
    int exponent = number.scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent));
    // The exponent has at least two digits.
    if (result.ptr - buffer < 2) out.push_back('0');
    out.append(buffer, result.ptr);
  }
  return out;
}

}  // namespace bw::engine
