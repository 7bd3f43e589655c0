// World pose of a node as one matrix, composed from the local poses up the
// parent chain (exact with rotated, non-uniformly scaled parents).
#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/scene/transform.h"

namespace bw::engine {

inline Matrix4x4 LocalMatrix(const Transform& t) {
  return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

inline Matrix4x4 LocalToWorldMatrix(const Transform& t) {
  Matrix4x4 world = LocalMatrix(t);
  for (const Transform* p = t.parent(); p; p = p->parent()) world = LocalMatrix(*p) * world;
  return world;
}

}  // namespace bw::engine
