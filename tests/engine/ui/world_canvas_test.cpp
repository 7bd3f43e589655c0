/*
 * Checks that a button on a canvas standing in the 3D scene is found both by a physics ray and by
 * the UI hit test. The set-up hangs a scaled and turned panel before the main camera; the tests
 * project world points to pixels through that camera and cast from there. After a rectangle
 * changes, the canvases are updated before the next ray is cast.
 */
#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

// A floor panel floating in the scene, seen by a perspective main camera.
class WorldCanvasTest : public bw::test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // Kept for projecting points, while the rays come from Camera::Main(); both must be the same
    // camera or the pixels would not match.
    camera = cam->AddComponent<Camera>();
    cam->transform().SetPosition({2, 3, -10});
    cam->transform().LookAt({0, 0, 0});

    panel = GameObject::Create("Panel");
    Canvas* canvas = panel->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    panel->AddComponent<GraphicRaycaster>();
    RectTransform::Of(*panel).SetSizeDelta({400, 300});
    // At 0.01 the 400 x 300 panel measures 4 x 3 world units.
    panel->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    panel->transform().SetEulerAngles({0, 20, 0});
    button = MakeButton("btnUpgrade", panel, {100, 50}, {100, 60}, clicks);
    Canvas::ForceUpdateCanvases();
  }

  Vector2 ScreenOfWorld(Vector3 world) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  Camera* camera = nullptr;
  GameObject* panel = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(WorldCanvasTest, AButtonIsFoundByARayFromTheMainCamera) {
  EXPECT_EQ(button->gameObject().tag(), "Button");
  Vector3 centre = button->transform().position();
  std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(ScreenOfWorld(centre)));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), &button->gameObject());
  EXPECT_TRUE(hit->collider->gameObject().CompareTag("Button"));

  // Just outside the button's rectangle (50 units right of its edge) nothing is hit.
  Vector3 beside = button->transform().TransformPoint({100, 0, 0});
  EXPECT_FALSE(Physics::Raycast(Camera::Main()->ScreenPointToRay(ScreenOfWorld(beside))).has_value());

  // The collider follows the rectangle.
  RectTransform::Of(button->gameObject()).SetSizeDelta({300, 60});
  Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(Physics::Raycast(Camera::Main()->ScreenPointToRay(ScreenOfWorld(beside))).has_value());
}

TEST_F(WorldCanvasTest, TheUiHitTestReachesWorldCanvasesToo) {
  Vector2 at = ScreenOfWorld(button->transform().position());
  EXPECT_EQ(EventSystem::Current().Raycast(at).gameObject, &button->gameObject());
  Click(at);
  EXPECT_EQ(clicks, 1);
}
