// Particles and trails as camera-facing triangles.
#include "platform/sdl/fx_geometry.h"

#include <gtest/gtest.h>

namespace bw::platform {
namespace {

using engine::Vector3;

Vector3 At(const ColorVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

TEST(FxGeometryTest, ABillboardIsASquareOfItsSizeAroundItsCentreInTheViewPlane) {
  ViewBasis view;
  view.right = {0, 0, -1};  // a camera looking along +x
  view.up = {0, 1, 0};
  view.forward = {1, 0, 0};
  std::vector<ColorVertex> out;
  AppendBillboards(std::vector<engine::Billboard>{{{5, 1, 2}, 2.0f, engine::Color::red()}}, view, out);
  ASSERT_EQ(out.size(), 6u);
  for (const ColorVertex& v : out) {
    Vector3 d = At(v) - Vector3{5, 1, 2};
    EXPECT_FLOAT_EQ(d.x, 0.0f) << "flat toward the camera";
    EXPECT_FLOAT_EQ(std::fabs(d.y), 1.0f);
    EXPECT_FLOAT_EQ(std::fabs(d.z), 1.0f);
    EXPECT_EQ(v.color[0], 255);
    EXPECT_EQ(v.color[1], 0);
  }
  // The image stands upright: its top row (v = 0) at the top.
  for (const ColorVertex& v : out) EXPECT_EQ(v.uv[1] == 0.0f, At(v).y > 1.0f);
}

TEST(FxGeometryTest, ATrailIsARibbonOfItsWidthsAcrossTheViewWithTwoTrianglesPerSegment) {
  ViewBasis view;
  view.orthographic = true;
  view.forward = {0, 0, 1};
  std::vector<engine::StripPoint> points = {
      {{0, 0, 0}, 1.0f, {}}, {{1, 0, 0}, 0.5f, {}}, {{2, 0, 0}, 0.0f, {}}};
  std::vector<ColorVertex> out;
  AppendStrip(points, view, out);
  ASSERT_EQ(out.size(), 12u);
  // Every corner lies off its point across the view (along y), by half the point's width.
  for (const ColorVertex& v : out) {
    Vector3 p = At(v);
    const engine::StripPoint& point = points[static_cast<size_t>(std::lround(p.x))];
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    EXPECT_FLOAT_EQ(std::fabs(p.y), point.width * 0.5f);
  }
  out.clear();
  AppendStrip(std::span(points).first(1), view, out);
  EXPECT_TRUE(out.empty()) << "one point is no ribbon";
}

}  // namespace
}  // namespace bw::platform
