/*
 * Finds the two keys around a time and blends their values by the curve's interpolation.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace bw::engine {

int ComponentCount(AnimProperty property) {
  switch (property) {
    case AnimProperty::Position:
    case AnimProperty::Rotation:
    case AnimProperty::Scale:
      return 3;
    case AnimProperty::Color:
      return 4;
    case AnimProperty::Active:
    case AnimProperty::Alpha:
      return 1;
  }
  return 1;
}

void AnimationCurve::Evaluate(float time, float out[4]) const {
  const Keyframe* k = keys.data();
  const auto n = keys.size();
  auto copy = [out](const Keyframe& key) { std::copy(key.value, key.value + 4, out); };
  if (time <= k[0].time) return copy(k[0]);
  if (time >= k[n - 1].time) return copy(k[n - 1]);
  // The early returns leave a time strictly between the first and last key, so the result has a
  // key before it. As a.time <= time < b.time, the division below is never by zero, even when keys
  // share a time.
  const Keyframe* next =
      std::upper_bound(k, k + n, time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = next[-1];
  const Keyframe& b = *next;
  if (interpolation == CurveInterpolation::Step) return copy(a);
  float t = (time - a.time) / (b.time - a.time);
  // Flattens the slope at both keys: 0.25 becomes 0.15625, while 0.5 stays 0.5.
  if (interpolation == CurveInterpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
  for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
}

}  // namespace bw::engine
