/*
 * Checks the quads, batches and clips that UiDrawList produces from small hierarchies of canvases,
 * groups and masks. Each test sets up its objects through the fixture, calls Build on the shared
 * list member and then reads the lists the build left behind. List sizes are asserted with
 * ASSERT_EQ before elements are indexed, so a short list ends the test instead of being read out
 * of range.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class DrawListTest : public bw::test::UiFixture {
 protected:
  Image* MakeImage(std::string name, GameObject* parent, Vector2 position, Color color) {
    Image* image = MakeBox(std::move(name), parent, position, {100, 100})->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  UiDrawList list;
};

}  // namespace

TEST_F(DrawListTest, QuadsComeInDrawingOrderWithGroupAlpha) {
  GameObject* top = MakeCanvas(10);
  GameObject* bottom = MakeCanvas(0);
  // The canvas with order 10 is made first, yet its red quad is expected last: batches follow
  // sortingOrder, not creation.
  MakeImage("Over", top, {0, 0}, {1, 0, 0, 1});
  GameObject* group = MakeBox("Group", bottom, {0, 0}, {300, 300});
  group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Alpha multiplies down the tree: 0.8 times the group's 0.5 gives the 0.4 expected below, and
  // Second's 1 becomes 0.5.
  MakeImage("First", group, {0, 0}, {0, 1, 0, 0.8f});
  MakeImage("Second", group, {10, 0}, {0, 0, 1, 1});
  GameObject* hidden = MakeBox("Hidden", bottom, {0, 0}, {300, 300});
  hidden->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  // A group alpha of zero removes the quad altogether, so four images give three quads.
  MakeImage("Invisible", hidden, {0, 0}, Color::white());

  list.Build();
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[0].sortingOrder, 0);
  EXPECT_EQ(list.batches()[0].quadCount, 2u);
  EXPECT_EQ(list.batches()[1].sortingOrder, 10);
  ASSERT_EQ(list.quads().size(), 3u);
  EXPECT_EQ(list.quads()[0].color, Color(0, 1, 0, 0.4f));
  EXPECT_EQ(list.quads()[1].color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(list.quads()[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(list.quads()[0].texture, UiTexture{});
  EXPECT_EQ(list.quads()[0].clip, -1);

  // Built again, the same frame comes out.
  std::vector<UiQuad> first(list.quads().begin(), list.quads().end());
  list.Build();
  ASSERT_EQ(list.quads().size(), first.size());
  EXPECT_EQ(list.quads()[1].corners, first[1].corners);
}

TEST_F(DrawListTest, MasksClipAndLeaveOutWhatIsWhollyOutside) {
  GameObject* canvas = MakeCanvas();
  GameObject* view = MakeBox("View", canvas, {0, 0}, {200, 200});
  view->AddComponent<RectMask>();
  GameObject* inner = MakeBox("Inner", view, {0, 0}, {150, 150});
  inner->AddComponent<RectMask>();
  MakeImage("Inside", inner, {0, 0}, Color::white());
  MakeImage("Straddling", inner, {100, 0}, Color::white());
  // Inner's mask reaches from -75 to 75. Straddling covers x 50 to 150 and is kept, while Outside
  // covers y 250 to 350 and gets no quad.
  MakeImage("Outside", inner, {0, 300}, Color::white());
  list.Build();
  ASSERT_EQ(list.quads().size(), 2u);
  ASSERT_EQ(list.clips().size(), 2u);
  const UiClip& clip = list.clips()[static_cast<size_t>(list.quads()[1].clip)];
  // Nested masks intersect, in canvas units.
  EXPECT_NEAR(clip.rect.x, -75.0f, 1e-3f);
  EXPECT_NEAR(clip.rect.y, -75.0f, 1e-3f);
  EXPECT_NEAR(clip.rect.width, 150.0f, 1e-3f);
  EXPECT_NEAR(clip.rect.height, 150.0f, 1e-3f);
  Vector3 lowerLeft = clip.worldCorners()[0];
  Vector3 expected = canvas->transform().TransformPoint({-75, -75, 0});
  EXPECT_NEAR(lowerLeft.x, expected.x, 1e-5f);
  EXPECT_NEAR(lowerLeft.y, expected.y, 1e-5f);
}
