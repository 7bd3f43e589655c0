// Frame time, advanced by the scene once per frame. Scaled time stops at a
// time scale of 0; unscaled time always runs.
#pragma once

#include <cstdint>

namespace bw::engine {

class Time {
 public:
  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static int64_t frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Back to the start of the run: no frames yet, time scale 1.
  static void Reset() {
    delta_ = unscaledDelta_ = 0.0f;
    time_ = unscaledTime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
  }

  // Called by the scene at the start of a frame.
  static void BeginFrame(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += delta_;
    ++frameCount_;
  }

 private:
  static inline float delta_ = 0.0f;
  static inline float unscaledDelta_ = 0.0f;
  static inline double time_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline int64_t frameCount_ = 0;
  static inline float timeScale_ = 1.0f;
};

}  // namespace bw::engine
