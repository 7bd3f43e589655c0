/*
 * Checks the geometry and texture coordinates that Image and RawImage hand to the draw list. The
 * fixture writes a small sprite with borders into a temporary resource root, loads it and shows it
 * in a 200 by 100 box. Tests change the image's settings, rebuild the list through Quads and
 * measure the result in canvas units. Comparing areas lets one check cover fills that are drawn
 * with differing numbers of quads.
 */
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

// Area of a drawn quad (triangles 0-1-2 and 0-2-3), in canvas units.
float Area(const UiQuad& q, const Transform& canvas) {
  Vector2 p[4];
  for (int i = 0; i < 4; ++i) {
    // Corners are stored in world space, so they go back through the canvas transform to make
    // areas comparable with the box's size.
    Vector3 v = canvas.InverseTransformPoint(q.corners[static_cast<size_t>(i)]);
    p[i] = {v.x, v.y};
  }
  auto tri = [](Vector2 a, Vector2 b, Vector2 c) {
    // Half the absolute cross product of two edges; fabs makes the result independent of the
    // winding order.
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  };
  return tri(p[0], p[1], p[2]) + tri(p[0], p[2], p[3]);
}

class ImageTest : public bw::test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    root.Write("Atlas/Common/panel.png", bw::test::PngHeader(64, 32));
    // The first two borders are left 10 and bottom 6, as the lower-left piece shows below; the
    // third, 12, is the right one.
    root.Write("Atlas/Common/panel.json", R"({"border": [10, 6, 12, 8]})");
    canvas = MakeCanvas();
    node = MakeBox("Image", canvas, {0, 0}, {200, 100});
    image = node->AddComponent<Image>();
    image->SetSprite(Resources::Load<Sprite>("Atlas/Common/panel"));
  }

  std::vector<UiQuad> Quads() {
    list.Build();
    // The quads are copied out, so a result stays valid when a later call builds the list again.
    return {list.quads().begin(), list.quads().end()};
  }
  float DrawnArea() {
    float sum = 0.0f;
    for (const UiQuad& q : Quads()) sum += Area(q, canvas->transform());
    return sum;
  }

  bw::test::TempResourceRoot root;
  UiDrawList list;
  GameObject* canvas = nullptr;
  GameObject* node = nullptr;
  Image* image = nullptr;
};

}  // namespace

TEST_F(ImageTest, FilledImageReportsAndDrawsItsFill) {
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  std::vector<UiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // A quarter of the 200 by 100 box is 5000 square units.
  EXPECT_NEAR(Area(q[0], canvas->transform()), 0.25f * 200 * 100, 1e-2f);
  EXPECT_FLOAT_EQ(q[0].uvs[2].x, 0.25f) << "the left quarter of the sprite";
  EXPECT_EQ(q[0].texture.sprite, image->sprite().get());

  image->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  // The amount is clamped to 0 to 1 on being set, and a fill of zero draws no quad at all.
  EXPECT_TRUE(Quads().empty());

  // Radial fills by angle: at multiples of 45° the area is the same fraction.
  image->SetFillMethod(Image::FillMethod::Radial360);
  for (float fill : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
    for (bool clockwise : {true, false}) {
      image->SetFillAmount(fill);
      image->SetFillClockwise(clockwise);
      // For example, a fill of 0.125 must cover 2500 square units whichever way it turns.
      EXPECT_NEAR(DrawnArea(), fill * 200 * 100, 0.5f) << fill << (clockwise ? " cw" : " ccw");
    }
  }
}

TEST_F(ImageTest, SlicedImageKeepsItsBorders) {
  image->SetType(Image::Type::Sliced);
  std::vector<UiQuad> q = Quads();
  ASSERT_EQ(q.size(), 9u);
  // The lower-left corner piece is the border's size, with its part of the sprite.
  Vector3 lo = canvas->transform().InverseTransformPoint(q[0].corners[0]);
  Vector3 hi = canvas->transform().InverseTransformPoint(q[0].corners[2]);
  EXPECT_NEAR(hi.x - lo.x, 10.0f, 1e-3f);
  EXPECT_NEAR(hi.y - lo.y, 6.0f, 1e-3f);
  EXPECT_NEAR(q[0].uvs[2].x, 10.0f / 64.0f, 1e-6f);
  // The v coordinate runs downwards from the image's top, so six rows up from the bottom of 32 is
  // 1 - 6/32 = 0.8125.
  EXPECT_NEAR(q[0].uvs[2].y, 1.0f - 6.0f / 32.0f, 1e-6f);
  EXPECT_NEAR(DrawnArea(), 200.0f * 100.0f, 0.5f);

  // Smaller than its borders: they shrink together.
  RectTransform::Of(*node).SetSizeDelta({11, 7});
  q = Quads();
  lo = canvas->transform().InverseTransformPoint(q[0].corners[0]);
  hi = canvas->transform().InverseTransformPoint(q[0].corners[2]);
  // Left and right borders need 10 + 12 = 22 units but only 11 are there, so each is halved and
  // the left one becomes 5.
  EXPECT_NEAR(hi.x - lo.x, 11.0f * 10.0f / 22.0f, 1e-3f);
}

TEST_F(ImageTest, NativeSizeAndPreserveAspectFollowTheSprite) {
  image->SetNativeSize();
  EXPECT_EQ(RectTransform::Of(*node).size(), Vector2(64, 32));
  RectTransform::Of(*node).SetSizeDelta({100, 100});
  image->SetPreserveAspect(true);
  // The sprite is 2:1, so in a 100 by 100 box the width limits it: 100 by 50, centred with its
  // bottom at -25.
  Rect r = image->DrawRect();
  EXPECT_FLOAT_EQ(r.width, 100.0f);
  EXPECT_FLOAT_EQ(r.height, 50.0f);
  EXPECT_FLOAT_EQ(r.y, -25.0f);
}

TEST_F(ImageTest, RawImageShowsItsUvRect) {
  RawImage* raw = MakeBox("Raw", canvas, {0, 0}, {50, 50})->AddComponent<RawImage>();
  raw->SetTexture(Resources::Load<Sprite>("Atlas/Common/panel"));
  raw->SetUvRect({0.5f, 0.0f, 0.5f, 0.5f});
  // The fixture's own image is switched off so that the raw image's quad is the only one in the
  // list.
  node->SetActive(false);
  std::vector<UiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // The rect starts at y 0 from the bottom, which is v 1 in the quad; its height of 0.5 brings the
  // upper edge to v 0.5.
  EXPECT_EQ(q[0].uvs[0], Vector2(0.5f, 1.0f)) << "lower-left: the image's bottom row";
  EXPECT_EQ(q[0].uvs[2], Vector2(1.0f, 0.5f));
}
