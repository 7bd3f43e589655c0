/*
 * Checks that meshes come out drawable from raw arrays and from OBJ text. Bad triangles or lines
 * are dropped with a warning and the rest is kept, but a text without faces gives no mesh and an
 * error. Normals that are missing are made from the winding, so the order of a triangle's corners
 * decides which way it faces.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/render/obj_mesh.h"
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

class MeshTest : public testing::Test {
 protected:
  void SetUp() override { Debug::ClearEntries(); }
};

TEST_F(MeshTest, CreateDropsBadTrianglesAndMakesFlatNormals) {
  MeshData data;
  data.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  // The second triangle names a vertex that does not exist; the trailing index is a partial triangle.
  data.triangles = {0, 1, 2, 1, 3, 9, 2};
  // Seven indices: 0, 1, 2 is kept, 1, 3, 9 fails because there are four vertices, and the lone 2
  // counts as the second bad triangle.
  auto mesh = Mesh::Create("Broken", data);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->triangleCount(), 1);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Mesh Broken: dropped 2 bad triangle(s)"));
  ASSERT_EQ(mesh->normals().size(), 3u);
  // From the first corner the edges are (0,1,0) and (1,0,0), and their cross product is (0,0,-1).
  for (Vector3 n : mesh->normals()) EXPECT_EQ(n, Vector3::back());
  EXPECT_EQ(mesh->bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(mesh->bounds().max(), Vector3(1, 1, 0));
}

TEST_F(MeshTest, IdsAreUnique) {
  MeshData data;
  data.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  data.triangles = {0, 1, 2};
  // The data is the same, so the ids cannot depend on it.
  EXPECT_NE(Mesh::Create("a", data)->id(), Mesh::Create("b", data)->id());
}

TEST_F(MeshTest, ObjFacesAreFannedWithTheirOwnCorners) {
  const char* text =
      "# a unit square and a triangle\n"
      "v 0 0 0\nv 0 1 0\nv 1 1 0\nv 1 0 0\n"
      "vt 0 0\nvt 0 1\nvt 1 1\nvt 1 0\n"
      "vn 0 0 -2\n"
      "o square\ns off\n"
      "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
      "f -4 -3 -1\n";
  auto mesh = ParseObjMesh(text, "Mesh/Square");
  ASSERT_TRUE(mesh);
  // The square is fanned into two triangles and the last face adds one.
  EXPECT_EQ(mesh->triangleCount(), 3);
  // Four corners for the square and three for the triangle: corners are shared within a face, not
  // between faces. The negative indices count back from the latest vertex, so -4 -3 -1 means 1, 2
  // and 4.
  EXPECT_EQ(mesh->vertexCount(), 7);
  EXPECT_EQ(mesh->uv()[2], Vector2(1, 1));
  EXPECT_EQ(mesh->normals()[0], Vector3::back());  // normalised
  // The face without normals gets its winding's normal.
  EXPECT_EQ(mesh->normals()[6], Vector3::back());
  EXPECT_FALSE(Debug::Contains(LogLevel::Warning, "Mesh"));
}

TEST_F(MeshTest, BadObjLinesAreSkippedWithTheirLineNumber) {
  const char* text =
      "v 0 0 0\nv 0 1 0\nv 1 0 0\n"
      "v 1 x 0\n"
      "f 1 2 9\n"
      "f 1 2\n"
      "f 1 2 3\n";
  auto mesh = ParseObjMesh(text, "Mesh/Bad");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->triangleCount(), 1);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Mesh Mesh/Bad: line 4 has a bad position, skipped"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Mesh Mesh/Bad: line 5 is a bad face, skipped"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Mesh Mesh/Bad: line 6 is a bad face, skipped"));
}

TEST_F(MeshTest, ObjWithoutFacesIsNoMesh) {
  // Positions alone are not enough, even when they are well formed.
  EXPECT_FALSE(ParseObjMesh("v 0 0 0\n", "Mesh/Empty"));
  bw::test::ExpectError("Mesh Mesh/Empty: no faces");
}

TEST_F(MeshTest, MeshFilesLoadThroughResources) {
  test::TempResourceRoot root;
  root.Write("Mesh/Tri.obj", "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n");
  auto mesh = Resources::Load<Mesh>("Mesh/Tri");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->triangleCount(), 1);
  // The second load hands back the same mesh object, not an equal one parsed anew.
  EXPECT_EQ(Resources::Load<Mesh>("Mesh/Tri"), mesh);
  EXPECT_FALSE(Resources::Load<Mesh>("Mesh/Missing"));
}

}  // namespace
}  // namespace bw::engine
