// Easing curves: progress in [0, 1] to eased progress. Every curve gives 0 at
// 0 and exactly 1 at 1; the Back curves overshoot in between.
#pragma once

#include <cstdint>

namespace bw::engine {

enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  // Three quick strokes: to the end value, back to the start, to the end again.
  Flash,
};

float EaseValue(Ease ease, float t);

}  // namespace bw::engine
