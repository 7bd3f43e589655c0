/*
 * Maps progress from 0 to 1 onto the chosen easing curve. Input at or beyond either end is settled
 * before the curves are evaluated, so they finish exactly on 0 or 1. In between, the back curves
 * leave that range: InBack at 0.5 is about -0.088.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace bw::engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr int kFlashStrokes = 3;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  // The offsets make the arcs meet: at t = 1 this one gives 0.015625 + 0.984375 = 1.
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Flash(float t) {
  float strokes = t * kFlashStrokes;
  int stroke = static_cast<int>(strokes);
  float u = strokes - static_cast<float>(stroke);
  // Odd strokes run backwards, giving up, down, up; an odd stroke count is needed to finish at 1.
  return stroke % 2 == 0 ? u : 1.0f - u;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Written as a negated comparison so that NaN also gives 0.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float c3 = kBackOvershoot + 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      float u = 1.0f - t;
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::OutSine:
      return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(Mathf::PI * t));
    case Ease::InBack:
      return c3 * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::Flash:
      return Flash(t);
  }
  return t;
}

}  // namespace bw::engine
