// The vertex layouts the renderer uploads, shared by its passes and shaders:
// attribute 0 position, 1 uv, 2 colour, 3-6 the model matrix's columns, 7 the
// face normal. Lit vertices carry their face's normal so lighting is worked out
// per vertex: per pixel it cost software GL a third of the frame.
#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace bw::platform {

// Particles, trails and UI quads.
struct ColorVertex {
  float position[3];
  float uv[2];
  uint8_t color[4];
};

// Merged meshes, already in world space.
struct LitVertex {
  float position[3];
  float uv[2];
  uint8_t color[4];
  int8_t normal[4];
};

// A mesh's own vertices, drawn instanced.
struct MeshVertex {
  float position[3];
  float uv[2];
  int8_t normal[4];
};

// One instanced copy of a mesh.
struct MeshInstance {
  float model[16];
  uint8_t color[4];
};

inline void PackColor(engine::Color c, uint8_t out[4]) {
  auto channel = [](float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  };
  out[0] = channel(c.r);
  out[1] = channel(c.g);
  out[2] = channel(c.b);
  out[3] = channel(c.a);
}

// A unit normal as signed bytes; a degenerate face's zero normal faces up, so
// lighting it never divides by zero.
inline void PackNormal(engine::Vector3 n, int8_t out[4]) {
  if (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f) n = {0, 1, 0};
  auto component = [](float v) {
    v = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<int8_t>(v * 127.0f + (v < 0 ? -0.5f : 0.5f));
  };
  out[0] = component(n.x);
  out[1] = component(n.y);
  out[2] = component(n.z);
  out[3] = 0;
}

inline ColorVertex MakeVertex(engine::Vector3 p, engine::Vector2 uv, const uint8_t color[4]) {
  return {{p.x, p.y, p.z}, {uv.x, uv.y}, {color[0], color[1], color[2], color[3]}};
}

}  // namespace bw::platform
