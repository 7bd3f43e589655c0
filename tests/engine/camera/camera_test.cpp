/*
 * Checks the camera's conversions between world, viewport and screen space against their inverses,
 * closed-form values or the raw matrices, then how the main camera is chosen and how the UI camera
 * frames its canvas. Each test builds its cameras in the fixture's own Scene, after SetUp has set
 * the screen to 750 by 1334. The screen size is static and outlives a test, so setting it again
 * keeps the sizes tried by the UI camera test out of the others.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/screen.h"
#include "engine/camera/ui_camera.h"
#include "engine/log/debug.h"
#include "engine/scene/scene.h"
#include "support/log_oracle.h"

using namespace bw::engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Where a ray meets the ground plane y = 0.
Vector3 Ground(const Ray& ray) { return ray.GetPoint(-ray.origin.y / ray.direction.y); }

class CameraTest : public testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(750, 1334); }

  Camera* MakeCamera(const char* name, Vector3 position, bool ortho) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPosition(position);
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(ortho);
    return cam;
  }
  // The factory camera: orthographic, size 15, above a focus point with the
  // offset (+7, 16, +10), so it looks down toward −x and −z.
  Camera* FactoryCamera(Vector3 focus) {
    // LookAt works from the current position, so the camera must be placed first. For the focus
    // (-5, 0, 3) it stands at (2, 16, 13).
    Camera* cam = MakeCamera("Main Camera", focus + Vector3{7, 16, 10}, true);
    cam->SetOrthographicSize(15);
    cam->transform().LookAt(focus);
    return cam;
  }

  Scene scene;
};

}  // namespace

TEST_F(CameraTest, FactoryCameraLooksDownAtAbout53Degrees) {
  Camera* cam = FactoryCamera({-5, 0, 3});
  Vector3 euler = cam->transform().eulerAngles();
  // The camera is 16 above the focus and sqrt(7² + 10²) = 12.2 away along the ground, which gives
  // a pitch of 52.7 degrees. Looking back along (-7, -10) turns the yaw to 180 + 35 = 215.
  EXPECT_NEAR(euler.x, std::atan2(16.0f, std::sqrt(149.0f)) * Mathf::Rad2Deg, 1e-3f);
  EXPECT_NEAR(euler.x, 52.7f, 0.1f);
  EXPECT_NEAR(euler.y, 180.0f + std::atan2(7.0f, 10.0f) * Mathf::Rad2Deg, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  // The focus sits under the middle of the screen.
  ExpectNear(cam->WorldToScreenPoint({-5, 0, 3}), {375, 667, std::sqrt(49.0f + 256.0f + 100.0f)});
  ExpectNear(Ground(cam->ScreenPointToRay({375, 667})), {-5, 0, 3});
}

TEST_F(CameraTest, OrthographicScreenWorldScreenRoundTrips) {
  Camera* cam = FactoryCamera({0, 0, 0});
  // The z of a screen point is its depth along the view axis, so the set mixes corners, centre and
  // odd pixels with depths from 0.3 to 100.
  const Vector3 screens[] = {{0, 0, 1}, {750, 1334, 5}, {375, 667, 20}, {12.5f, 1200, 0.3f}, {700, 40, 100}};
  for (Vector3 s : screens) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y << "," << s.z);
    ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-3f);
    // Every orthographic ray runs along the view axis from the near plane.
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    ExpectNear(ray.direction, cam->transform().forward(), 1e-5f);
    ExpectNear(ray.origin, cam->ScreenToWorldPoint({s.x, s.y, cam->nearClipPlane()}));
  }
  // Size 15 on a 9:16-ish screen: 30 units tall, 30 × 750 / 1334 wide.
  Vector3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(Vector3::Distance(bottomLeft, cam->ScreenToWorldPoint({0, 1334, 10})), 30.0f, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(bottomLeft, cam->ScreenToWorldPoint({750, 0, 10})), 30.0f * 750 / 1334,
              1e-3f);
  // A ground point far off to the side is outside the viewport.
  Vector3 off = cam->WorldToViewportPoint({40, 0, 0});
  EXPECT_TRUE(off.x < 0 || off.x > 1 || off.y < 0 || off.y > 1);
}

TEST_F(CameraTest, PerspectiveRaysPassThroughTheScreenPoint) {
  Camera* cam = MakeCamera("persp", {1, 8, -6}, false);
  cam->SetFieldOfView(50);
  cam->transform().LookAt({0, 0, 0});
  const Vector2 pixels[] = {{375, 667}, {0, 0}, {750, 1334}, {100, 900}};
  for (Vector2 p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    Ray ray = cam->ScreenPointToRay(p);
    for (float depth : {0.3f, 4.0f, 40.0f}) {
      Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, depth});
      ExpectNear(cam->WorldToScreenPoint(world), {p.x, p.y, depth}, 2e-2f);
      Vector3 toWorld = world - ray.origin;
      // With a direction of length one, the cross product's length is the distance from the point
      // to the ray's line, so zero means the ray passes through the point at this depth.
      EXPECT_NEAR(Vector3::Cross(toWorld, ray.direction).magnitude(), 0.0f, 1e-3f);
    }
  }
  ExpectNear(Ground(cam->ScreenPointToRay({375, 667})), {0, 0, 0});
  // The vertical field of view spans the screen height.
  Vector3 top = cam->WorldToViewportPoint(cam->transform().position() +
                                          Quaternion::AngleAxis(-25, cam->transform().right()) *
                                              cam->transform().forward() * 10.0f);
  // Half of the 50 degree field is 25, and turning forward by -25 about the right axis tilts it up
  // to the top edge, where viewport y is 1. The length 10 cancels out in the projection.
  EXPECT_NEAR(top.y, 1.0f, 1e-4f);
  // The camera at z = -6 looks toward the origin, so a point at z = -20 gets a negative depth.
  EXPECT_LT(cam->WorldToViewportPoint({1, 8, -20}).z, 0.0f);  // behind the camera
}

TEST_F(CameraTest, MatricesProjectLikeTheViewportConversion) {
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* cam = MakeCamera("m", {3, 10, -4}, ortho);
    cam->SetOrthographicSize(7);
    cam->transform().SetEulerAngles({40, 20, 0});
    Camera::Matrix view = cam->worldToCameraMatrix(), proj = cam->projectionMatrix();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{5, 1, 3}, Vector3{-2, 4, 1}}) {
      float v[4] = {p.x, p.y, p.z, 1}, eye[4] = {}, clip[4] = {};
      // The matrices are stored column by column: row r of column c is at c * 4 + r.
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) eye[r] += view[c * 4 + r] * v[c];
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) clip[r] += proj[c * 4 + r] * eye[c];
      Vector3 vp = cam->WorldToViewportPoint(p);
      // Dividing by w gives -1 to 1 across the view, and halving and adding 0.5 moves that to the
      // viewport's 0 to 1.
      EXPECT_NEAR(clip[0] / clip[3] * 0.5f + 0.5f, vp.x, 1e-4f);
      EXPECT_NEAR(clip[1] / clip[3] * 0.5f + 0.5f, vp.y, 1e-4f);
      // Eye space looks down its negative z axis, while the viewport's depth counts forward as
      // positive.
      EXPECT_NEAR(-eye[2], vp.z, 1e-4f);
    }
    GameObject::DestroyImmediate(&cam->gameObject());
  }
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // Made first but never tagged, so Main has to pass it over although it leads AllCameras.
  Camera* ui = MakeCamera("UICamera", {}, true);
  Camera* first = MakeCamera("Main Camera", {}, true);
  first->gameObject().SetTag("MainCamera");
  Camera* second = MakeCamera("Spare", {}, true);
  second->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{ui, first, second}));
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), first);
  GameObject::DestroyImmediate(&first->gameObject());
  // The second camera still exists, but its object is inactive, so it is missing from the list
  // too.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{ui}));
}

TEST_F(CameraTest, ChildCameraFollowsItsParentsSize) {
  Camera* main = FactoryCamera({0, 0, 0});
  GameObject* child = scene.CreateGameObject("Main Camera (1)", &main->transform());
  Camera* sub = child->AddComponent<Camera>();
  sub->SetOrthographic(true);
  sub->SetOrthographicSize(3);
  EXPECT_FLOAT_EQ(sub->orthographicSize(), 3);
  sub->SetFollowParentSize(true);
  EXPECT_FLOAT_EQ(sub->orthographicSize(), 15);
  // Changing the parent after the child began to follow shows that the size is read from the
  // parent each time and not copied once.
  main->SetOrthographicSize(11.5f);
  EXPECT_FLOAT_EQ(sub->orthographicSize(), 11.5f);
  // Both see the same ground under the same pixel.
  ExpectNear(Ground(sub->ScreenPointToRay({100, 200})), Ground(main->ScreenPointToRay({100, 200})));
}

TEST_F(CameraTest, UICameraShowsTenUnitsAndFitsTheCanvasWidth) {
  for (auto [w, h] : {std::pair{750, 1334}, std::pair{1080, 1920}, std::pair{600, 800}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    Screen::SetSize(w, h);
    // Starts as a perspective camera so that Configure has to switch it.
    Camera* ui = MakeCamera("UICamera", {0, 0, -100}, false);
    UICamera::Configure(*ui);
    EXPECT_TRUE(ui->orthographic());
    EXPECT_EQ(ui->cullingMask(), Layers::MaskOf(Layers::UI));
    // The canvas stays 750 wide and its height follows the screen's shape: 600x800 gives 750 * 800
    // / 600 = 1000.
    EXPECT_NEAR(UICamera::CanvasHeight(), 750.0f * h / w, 1e-2f);
    ExpectNear(ui->ScreenToWorldPoint({0, 0, 100}), {-5.0f * w / h, -5, 0});
    // The canvas corner (375, height / 2) in canvas units is the screen's top-right pixel.
    float s = UICamera::CanvasScale();
    // At 600x800 the scale is 10 / 1000 = 0.01, so the corner (375, 500) lands at (3.75, 5) in
    // world units, half the width and height of the view.
    ExpectNear(ui->WorldToScreenPoint({375 * s, UICamera::CanvasHeight() / 2 * s, 0}),
               {static_cast<float>(w), static_cast<float>(h), 100});
    GameObject::DestroyImmediate(&ui->gameObject());
  }
}

TEST_F(CameraTest, ScreenRefusesASizeThatIsNotPositive) {
  // One bad side refuses the whole size: the valid height 800 is not taken either.
  Screen::SetSize(0, 800);
  bw::test::ExpectError("Screen size 0x800 refused");
  EXPECT_EQ(Screen::width(), 750);
  EXPECT_EQ(Screen::height(), 1334);
}
