// Component-wise closeness of vectors, for tests of anything that moves.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector3.h"

namespace bw::engine {

inline void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace bw::engine
