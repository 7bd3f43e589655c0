/*
 * Checks Matrix4x4 against results reached another way: the transform hierarchy for world
 * matrices, the identity for inverses, and the edges of the view volume for projections.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/render/world_matrix.h"
#include "engine/scene/scene.h"
#include "support/expect_near.h"

namespace bw::engine {
namespace {

TEST(Matrix4x4Test, WorldMatrixAgreesWithTheTransformChain) {
  Scene scene;
  GameObject* root = scene.CreateGameObject("root");
  GameObject* mid = scene.CreateGameObject("mid", &root->transform());
  GameObject* leaf = scene.CreateGameObject("leaf", &mid->transform());
  root->transform().SetLocalPosition({1, 2, 3});
  root->transform().SetLocalEulerAngles({0, 90, 0});
  mid->transform().SetLocalPosition({0, 0, 5});
  mid->transform().SetLocalEulerAngles({30, 0, 10});
  mid->transform().SetLocalScale({2, 2, 2});
  leaf->transform().SetLocalPosition({1, -1, 0.5f});
  leaf->transform().SetLocalEulerAngles({0, 0, 45});

  Matrix4x4 world = LocalToWorldMatrix(leaf->transform());
  // The origin shows the translation alone; the other points bring in rotation and scale through
  // all three levels.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.3f, -2, 4}})
    ExpectNear(world.MultiplyPoint3x4(p), leaf->transform().TransformPoint(p));
  ExpectNear(world.GetPosition(), leaf->transform().position());
  // mid scales by 2, so the transformed direction has length 2 and must be normalised before it
  // can equal the unit forward vector.
  ExpectNear(world.MultiplyVector({0, 0, 1}).normalized(), leaf->transform().forward());
}

TEST(Matrix4x4Test, InverseUndoesAndSingularGivesZero) {
  Matrix4x4 m = Matrix4x4::TRS({3, -1, 2}, Quaternion::Euler(10, 20, 30), {1, 2, 0.5f});
  Matrix4x4 product = m.inverse() * m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  // Rotation and translation leave the determinant alone, so it is the product of the scales: 1 *
  // 2 * 0.5 = 1.
  EXPECT_NEAR(m.determinant(), 1.0f, 1e-5f);

  // A zero scale on y flattens space and cannot be undone; the answer is the zero matrix, which
  // callers can test for.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeToClipSpace) {
  Matrix4x4 p = Matrix4x4::Perspective(60, 2, 0.5f, 100);
  // Points in front of the camera have positive z; the near plane at 0.5 maps to -1 and the far
  // plane at 100 to 1.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
  // The top edge of the frustum at depth d is d * tan(30).
  EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), 10}).y, 1.0f, 1e-5f);
  // The aspect of 2 doubles the half width: at depth 10 it is 20 * tan(30), about 11.55, against a
  // half height of about 5.77.
  EXPECT_NEAR(p.MultiplyPoint({20 * std::tan(30 * Mathf::Deg2Rad), 0, 10}).x, 1.0f, 1e-5f);

  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10);
  // Each axis maps its own range to -1..1: x 4 of -4..4 gives 1, y -2 of -2..2 gives -1, z 10 of
  // 0..10 gives 1.
  ExpectNear(o.MultiplyPoint({4, -2, 10}), {1, -1, 1});
  ExpectNear(o.MultiplyPoint({-4, 2, 0}), {-1, 1, -1});
}

}  // namespace
}  // namespace bw::engine
