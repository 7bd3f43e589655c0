// Camera-facing geometry of particles and trails, built on the CPU into
// world-space triangles, so that every effect sharing a material goes out in
// one draw. UVs count from the image's top-left corner.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/render_list.h"
#include "platform/sdl/vertex_formats.h"

namespace bw::platform {

struct ViewBasis {
  engine::Vector3 position;
  engine::Vector3 right = engine::Vector3::right();
  engine::Vector3 up = engine::Vector3::up();
  engine::Vector3 forward = engine::Vector3::forward();
  bool orthographic = false;
};

// Two triangles per billboard.
void AppendBillboards(std::span<const engine::Billboard> billboards, const ViewBasis& view,
                      std::vector<ColorVertex>& out);
// A ribbon through the points, turned toward the camera; two triangles per segment.
void AppendStrip(std::span<const engine::StripPoint> points, const ViewBasis& view,
                 std::vector<ColorVertex>& out);

}  // namespace bw::platform
