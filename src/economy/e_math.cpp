/*
 * Places a flying item on a straight line from start to end, lifted by a bump that equals height
 * at t 0.5.
 */
#include "economy/e_math.h"

#include "engine/math/mathf.h"

namespace bw {

engine::Vector3 EMath::Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t) {
  float c = engine::Mathf::Clamp01(t);
  float bump = 4.0f * height * t * (1.0f - t);
  return {start.x + (end.x - start.x) * c, start.y + (end.y - start.y) * c + bump,
          start.z + (end.z - start.z) * c};
}

}  // namespace bw
