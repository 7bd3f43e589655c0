// Linear RGBA colour with float channels in [0, 1].
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/mathf.h"

namespace bw::engine {

// A plain value type whose default is opaque white, the neutral element of operator*. The
// constructor does not clamp its channels.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }

  // Compares floats exactly, so computed colours that differ by a rounding step are unequal.
  constexpr bool operator==(const Color&) const = default;
  // Multiplies alpha too, so tinting with alpha 0.5 halves the opacity.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  static Color Lerp(Color x, Color y, float t) {
    // A t of 1.5 gives y, not a colour beyond it.
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false leaves out unchanged.
  static bool TryParseHex(std::string_view text, Color& out);
};

}  // namespace bw::engine
