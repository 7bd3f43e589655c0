// One animation: keyframed curves on nodes below the animator's object and
// named events at set times. Clips live inside controller states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw::engine {

// What a curve drives. Rotation keys are local Euler angles, interpolated as
// Euler values. Color and Alpha act on the node's colour target (a renderer,
// an image, a text, a canvas group).
enum class AnimProperty : uint8_t { Position, Rotation, Scale, Active, Color, Alpha };

// Step holds each key until the next; Smooth eases in and out of every key.
enum class CurveInterpolation : uint8_t { Linear, Step, Smooth };

// Number of floats a key of that property holds (3 for vectors, 4 for colours, 1 otherwise).
int ComponentCount(AnimProperty property);

struct Keyframe {
  float time = 0.0f;
  float value[4] = {0, 0, 0, 0};
};

struct AnimationCurve {
  std::string path;  // slash-separated child path; empty for the animator's own object
  AnimProperty property = AnimProperty::Position;
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  std::vector<Keyframe> keys;  // sorted by time, never empty

  // Holds the first key before it and the last key after it.
  void Evaluate(float time, float out[4]) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
};

struct AnimationClip {
  float length = 0.0f;  // seconds of one loop
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time, within [0, length]
};

}  // namespace bw::engine
