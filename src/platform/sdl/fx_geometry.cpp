/*
 * Expands particles and trail points into coloured triangles facing the camera. Both functions
 * append to the output, so several effects can fill one vector. Billboards use the view's right
 * and up axes directly, while strips work out a sideways direction at each point.
 */
#include "platform/sdl/fx_geometry.h"

#include <algorithm>

namespace bw::platform {

using engine::Vector2;
using engine::Vector3;

void AppendBillboards(std::span<const engine::Billboard> billboards, const ViewBasis& view,
                      std::vector<ColorVertex>& out) {
  for (const engine::Billboard& b : billboards) {
    uint8_t color[4];
    PackColor(b.color, color);
    // Half the size goes to each side of the centre, so a billboard of size 2 spans one unit each
    // way.
    Vector3 r = view.right * (b.size * 0.5f), u = view.up * (b.size * 0.5f);
    ColorVertex ll = MakeVertex(b.position - r - u, {0, 1}, color);
    ColorVertex ul = MakeVertex(b.position - r + u, {0, 0}, color);
    ColorVertex ur = MakeVertex(b.position + r + u, {1, 0}, color);
    ColorVertex lr = MakeVertex(b.position + r - u, {1, 1}, color);
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
  }
}

void AppendStrip(std::span<const engine::StripPoint> points, const ViewBasis& view,
                 std::vector<ColorVertex>& out) {
  // A single point has no segment, and the u divisions below need n - 1 above zero.
  if (points.size() < 2) return;
  const size_t n = points.size();
  auto side = [&](size_t i) {
    // Inner points use the line between both neighbours, which smooths bends; the end points use
    // their one segment.
    Vector3 tangent = points[std::min(i + 1, n - 1)].position - points[i == 0 ? 0 : i - 1].position;
    // Orthographic rays are parallel, so one direction serves all points.
    Vector3 toCamera = view.orthographic ? -view.forward : view.position - points[i].position;
    Vector3 s = Vector3::Cross(tangent, toCamera).normalized();
    // A segment pointing straight at the camera has no side; face the screen's up instead.
    if (s == Vector3::zero()) s = view.up;
    return s * (points[i].width * 0.5f);
  };
  Vector3 prevSide = side(0);
  for (size_t i = 1; i < n; ++i) {
    Vector3 nextSide = side(i);
    const engine::StripPoint& a = points[i - 1];
    const engine::StripPoint& b = points[i];
    // u follows the point index, not the distance: five points give 0, 0.25, 0.5, 0.75 and 1.
    float ua = static_cast<float>(i - 1) / static_cast<float>(n - 1);
    float ub = static_cast<float>(i) / static_cast<float>(n - 1);
    uint8_t ca[4], cb[4];
    PackColor(a.color, ca);
    PackColor(b.color, cb);
    ColorVertex a0 = MakeVertex(a.position + prevSide, Vector2{ua, 0}, ca);
    ColorVertex a1 = MakeVertex(a.position - prevSide, Vector2{ua, 1}, ca);
    ColorVertex b0 = MakeVertex(b.position + nextSide, Vector2{ub, 0}, cb);
    ColorVertex b1 = MakeVertex(b.position - nextSide, Vector2{ub, 1}, cb);
    out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
    // Reusing this side makes neighbouring segments share their edge, leaving no gap at a bend.
    prevSide = nextSide;
  }
}

}  // namespace bw::platform
