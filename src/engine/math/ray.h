// A half-line from an origin along a unit direction: camera picks and ray casts.
#pragma once

#include "engine/math/vector3.h"

namespace bw::engine {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // The direction is normalised; a zero direction stays zero and hits nothing.
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace bw::engine
