#include "engine/camera/ui_camera.h"
#include "engine/tween/tweens.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class RectTransformTest : public bw::test::UiFixture {};

struct Placement {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  // Expected rectangle in canvas units, as fractions of the canvas height
  // where the layout depends on it: x0, y0 (lower-left) and x1, y1, each
  // written as a + b·H (H the canvas height).
  float x0, y0a, y0b, x1, y1a, y1b;
};

// The canvas is 750 wide with its origin at its centre; H depends on the screen.
const Placement kPlacements[] = {
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, 255, -80, 0.5f, 355, -30, 0.5f},
    {"bottom-centre", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {200, 60}, -100, 40, -0.5f, 100, 100, -0.5f},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -100},
     -355,
     50,
     -0.5f,
     355,
     -50,
     0.5f},
    {"left edge, stretched tall", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {80, 0}, -365, 0, -0.5f, -285, 0, 0.5f},
};

}  // namespace

// A child keeps its place relative to the canvas edges on every supported screen shape.
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceChildrenOnEveryScreenShape) {
  struct ScreenShape {
    const char* name;
    int width, height;
  };
  const ScreenShape screens[] = {{"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"3:4", 1536, 2048}};
  for (const ScreenShape& s : screens) {
    Screen::SetSize(s.width, s.height);
    GameObject* canvas = MakeCanvas();
    const float H = 750.0f * static_cast<float>(s.height) / static_cast<float>(s.width);
    EXPECT_NEAR(RectTransform::Of(*canvas).size().y, H, 1e-3f) << s.name;
    // The UI camera (size 5) sees exactly 10 world units of canvas height.
    EXPECT_NEAR(canvas->transform().lossyScale().y * H, 2.0f * UICamera::Size, 1e-4f) << s.name;
    for (const Placement& p : kPlacements) {
      GameObject* child = MakeNode(p.name, canvas, p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
      Canvas::ForceUpdateCanvases();
      std::array<Vector3, 4> corners = RectTransform::Of(*child).GetWorldCorners();
      Vector3 lo = canvas->transform().InverseTransformPoint(corners[0]);
      Vector3 hi = canvas->transform().InverseTransformPoint(corners[2]);
      const std::string where = std::string(s.name) + " " + p.name;
      EXPECT_NEAR(lo.x, p.x0, 1e-2f) << where;
      EXPECT_NEAR(lo.y, p.y0a + p.y0b * H, 1e-2f) << where;
      EXPECT_NEAR(hi.x, p.x1, 1e-2f) << where;
      EXPECT_NEAR(hi.y, p.y1a + p.y1b * H, 1e-2f) << where;
      // The pointer finds it where it is drawn.
      EXPECT_EQ(EventSystem::Current().Raycast(ScreenOf(*child)).gameObject, nullptr) << where;  // no graphic
      child->AddComponent<Image>();
      EXPECT_EQ(EventSystem::Current().Raycast(ScreenOf(*child)).gameObject, child) << where;
      GameObject::DestroyImmediate(child);
    }
    GameObject::DestroyImmediate(canvas);
  }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {400, 300});
  GameObject* corner = MakeNode("Corner", panel, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50});
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(corner->transform().localPosition().x, 190.0f);
  RectTransform::Of(*panel).SetSizeDelta({600, 300});
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(corner->transform().localPosition().x, 290.0f);
  EXPECT_FLOAT_EQ(corner->transform().localPosition().y, -140.0f);
}

// Window animations move the Transform; the rectangle follows and keeps the new place.
TEST_F(RectTransformTest, MovesThroughTheTransformBecomeTheAnchoredPosition) {
  GameObject* canvas = MakeCanvas();
  GameObject* box = MakeBox("Box", canvas, {0, 0}, {100, 100});
  Tweens::LocalMove(box->transform(), {0, 200, 0}, 0.1f);
  RunFrames(10);
  EXPECT_FLOAT_EQ(RectTransform::Of(*box).anchoredPosition().y, 200.0f);
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 200.0f);
}
