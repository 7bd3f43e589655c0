/*
 * Checks the built-in shapes with one set of rules run over a table: each fits the unit cube
 * around the origin, is flat shaded, and has a winding that agrees with its normals. Closed shapes
 * must also face outward and enclose the expected volume. Separate tests cover the side open
 * shapes face and the names templates use.
 */
#include "engine/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bw::engine {
namespace {

struct ShapeCase {
  PrimitiveType type;
  const char* name;
  // The extent of the bounding box; a flat shape has 0 along the axis it faces.
  Vector3 size;
  bool closed;
  float volume;  // for closed shapes (exact polygon volumes of the 12-sided ones)
  // Wide only for the sphere: 0.47 + 0.05 is 0.52, still below the 0.5236 of a true sphere.
  float volumeTolerance;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase; failures then show the shape's name and not raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// A 12-sided ring of radius 0.5 has area 3 * 0.5^2 = 0.75.
const ShapeCase kShapes[] = {
    {PrimitiveType::Box, "box", {1, 1, 1}, true, 1.0f, 1e-4f},
    {PrimitiveType::Cylinder, "cylinder", {1, 1, 1}, true, 0.75f, 1e-4f},
    {PrimitiveType::Cone, "cone", {1, 1, 1}, true, 0.25f, 1e-4f},
    // Inscribed in the sphere of volume pi/6 = 0.5236, low-poly but not far off.
    {PrimitiveType::Sphere, "sphere", {1, 1, 1}, true, 0.47f, 0.05f},
    {PrimitiveType::Plane, "plane", {1, 0, 1}, false, 0, 0},
    {PrimitiveType::Quad, "quad", {1, 1, 0}, false, 0, 0},
};

class PrimitiveMeshTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FitsTheUnitCubeWithFlatOutwardNormals) {
  const ShapeCase& shape = GetParam();
  auto mesh = PrimitiveMesh(shape.type);
  ASSERT_TRUE(mesh);
  // With no triangles the loop below would check nothing.
  ASSERT_GT(mesh->triangleCount(), 0);
  EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
  EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());

  const Bounds& b = mesh->bounds();
  EXPECT_NEAR(b.center.x, 0, 1e-5f);
  EXPECT_NEAR(b.center.y, 0, 1e-5f);
  EXPECT_NEAR(b.center.z, 0, 1e-5f);
  EXPECT_NEAR(b.size().x, shape.size.x, 1e-5f);
  EXPECT_NEAR(b.size().y, shape.size.y, 1e-5f);
  EXPECT_NEAR(b.size().z, shape.size.z, 1e-5f);

  auto v = mesh->vertices();
  auto n = mesh->normals();
  auto t = mesh->triangles();
  float volume = 0.0f;
  for (size_t i = 0; i < t.size(); i += 3) {
    Vector3 a = v[t[i]], c1 = v[t[i + 1]], c2 = v[t[i + 2]];
    Vector3 face = FaceNormal(a, c1, c2);
    // A triangle without area has no direction to face, so its normal cannot have length 1.
    ASSERT_NEAR(face.magnitude(), 1.0f, 1e-4f) << "degenerate triangle " << i / 3;
    for (int k = 0; k < 3; ++k) {
      // Every corner carries the normal its winding gives: flat shading and front faces agree.
      EXPECT_NEAR(Vector3::Dot(n[t[i + k]], face), 1.0f, 1e-4f) << "triangle " << i / 3;
    }
    Vector3 centroid = (a + c1 + c2) / 3.0f;
    // The closed shapes are convex and centred on the origin, so an outward normal points the same
    // way as the triangle's centroid. The open ones lie in a plane through the origin, where this
    // product is 0 and says nothing.
    if (shape.closed) {
      EXPECT_GT(Vector3::Dot(face, centroid), 0.0f) << "inward face " << i / 3;
    }
    // Signed volume of the tetrahedron from the origin to this triangle; over a closed surface
    // these add up to the volume inside. Each of the box's 12 triangles has area 0.5 at distance
    // 0.5, giving 1/12, so the sum is 1.
    volume += Vector3::Dot(a, Vector3::Cross(c1, c2)) / 6.0f;
  }
  if (shape.closed) {
    // The 12-sided cone is a third of the cylinder around it: 0.75 / 3 = 0.25.
    EXPECT_NEAR(volume, shape.volume, shape.volumeTolerance);
  }
}

TEST_P(PrimitiveMeshTest, IsSharedAndNamedInTemplates) {
  const ShapeCase& shape = GetParam();
  // Pointer equality: repeated calls hand out one mesh, not equal copies.
  EXPECT_EQ(PrimitiveMesh(shape.type), PrimitiveMesh(shape.type));
  PrimitiveType parsed{};
  std::string upper = shape.name;
  // Makes "Box" from "box"; this arithmetic needs a lower-case first letter, which every name in
  // kShapes has.
  upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
  for (const std::string& text : {std::string(shape.name), upper}) {
    ASSERT_TRUE(TryParsePrimitiveType(text, parsed)) << text;
    EXPECT_EQ(parsed, shape.type);
  }
}

// The shape's name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMeshFacingTest, OpenShapesFaceTheirViewer) {
  for (Vector3 n : PrimitiveMesh(PrimitiveType::Plane)->normals()) EXPECT_EQ(n, Vector3::up());
  // The quad faces -z, towards a viewer who looks along +z.
  for (Vector3 n : PrimitiveMesh(PrimitiveType::Quad)->normals()) EXPECT_EQ(n, Vector3::back());
}

TEST(PrimitiveMeshNamesTest, UnknownNamesAreRefused) {
  // Starts as Quad so that Box below can only come from the parse; "cube" is a second name for the
  // box.
  PrimitiveType type = PrimitiveType::Quad;
  EXPECT_TRUE(TryParsePrimitiveType("cube", type));
  EXPECT_EQ(type, PrimitiveType::Box);
  EXPECT_FALSE(TryParsePrimitiveType("capsule", type));
  EXPECT_FALSE(TryParsePrimitiveType("", type));
}

}  // namespace
}  // namespace bw::engine
