/*
 * Checks dragging, elasticity, inertia and normalized positions of a vertical ScrollRect. Pointer
 * events go through EventSystem and begin on a button inside the content, so the same press can
 * end as a click or as a scroll. ContentY is the shared measure: 0 is the top of the content, and
 * 900 units of content in a 300-unit view leave 600 to scroll. RunFrames lets the motion after a
 * release play out.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

// A 400×300 vertical scroll view over 900 units of content with a button at its top.
class ScrollRectTest : public bw::test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas();
    view = MakeBox("View", canvas, {0, 0}, {400, 300});
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = MakeNode("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900});
    scroll->SetContent(&RectTransform::Of(*content));
    button = MakeButton("Button", content, {0, 0}, {300, 100}, clicks);
    RectTransform& b = RectTransform::Of(button->gameObject());
    // The button is tied to the content's top edge, with its anchored position 100 below it, so it
    // moves with the content.
    b.SetAnchorMin({0.5f, 1});
    b.SetAnchorMax({0.5f, 1});
    b.SetAnchoredPosition({0, -100});
    // One frame runs first so that the tests start from a settled layout.
    RunFrames(1);
  }

  float ContentY() const { return RectTransform::Of(*content).anchoredPosition().y; }
  // Drags from the button's centre by dy pixels in one move.
  void Drag(float dy) {
    EventSystem& es = EventSystem::Current();
    // The position is read on each call because an earlier drag may have moved the button.
    Vector2 at = ScreenOf(button->gameObject());
    es.PointerDown(0, at);
    es.PointerMove(0, at + Vector2{0, dy});
    es.PointerUp(0, at + Vector2{0, dy});
  }

  GameObject* canvas = nullptr;
  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(ScrollRectTest, ADragPastTheThresholdScrollsAndDoesNotClick) {
  EventSystem& es = EventSystem::Current();
  Vector2 at = ScreenOf(button->gameObject());
  es.PointerDown(0, at);
  es.PointerMove(0, at + Vector2{0, 9});
  EXPECT_FALSE(scroll->dragging()) << "below the threshold";
  EXPECT_FLOAT_EQ(ContentY(), 0.0f);
  es.PointerUp(0, at + Vector2{0, 9});
  // Nine pixels do not start a drag, so the press stays with the button and the release clicks it.
  EXPECT_EQ(clicks, 1) << "a small wobble is still a tap";

  es.PointerDown(0, at);
  es.PointerMove(0, at + Vector2{0, 120});
  EXPECT_TRUE(scroll->dragging());
  // Once the drag starts, the button loses its press, so the release below adds no click.
  EXPECT_FALSE(button->isPressed());
  EXPECT_FLOAT_EQ(ContentY(), 120.0f) << "the content follows the finger one unit per pixel";
  es.PointerUp(0, at + Vector2{0, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ElasticViewFollowsPastTheEdgeWithResistanceAndComesToRest) {
  Drag(-200);  // pulls the top of the content down into the view
  const float pulled = ContentY();
  // A negative position means the content's top edge has been pulled below the view's top edge.
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f) << "resistance: the content moves less than the finger";
  RunFrames(60);
  EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
  // The velocity must become exactly zero, not merely small, or the content would keep creeping at
  // rest.
  EXPECT_EQ(scroll->velocity(), Vector2{});
  const float rest = ContentY();
  RunFrames(30);
  EXPECT_EQ(ContentY(), rest) << "at rest it stays put";

  Drag(2000);  // far past the bottom end: 600 units can scroll
  EXPECT_GT(ContentY(), 600.0f);
  RunFrames(120);
  EXPECT_NEAR(ContentY(), 600.0f, 0.5f);
  // Position 600 is the bottom end, where the normalized value is 0.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedViewStopsAtTheEdges) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag(-200);
  // With the clamped type even the drag itself may not pass an edge, so no frames are run before
  // the check.
  EXPECT_FLOAT_EQ(ContentY(), 0.0f);
  Drag(1000);
  EXPECT_FLOAT_EQ(ContentY(), 600.0f);
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndStops) {
  EventSystem& es = EventSystem::Current();
  Vector2 at = ScreenOf(button->gameObject());
  es.PointerDown(0, at);
  for (int i = 1; i <= 6; ++i) {
    // Six moves of 15 pixels, one per frame, add up to 90; the frames between them give the drag a
    // speed to carry over at release.
    es.PointerMove(0, at + Vector2{0, 15.0f * static_cast<float>(i)});
    RunFrames(1);
  }
  es.PointerUp(0, at + Vector2{0, 90});
  const float released = ContentY();
  EXPECT_GT(scroll->velocity().y, 0.0f);
  RunFrames(5);
  EXPECT_GT(ContentY(), released) << "inertia carries the content on";
  RunFrames(600);
  EXPECT_EQ(scroll->velocity(), Vector2{});
  EXPECT_GE(ContentY(), 0.0f);
  // The glide has to end within the 0 to 600 range, with half a unit left for the elastic edge to
  // settle.
  EXPECT_LE(ContentY(), 600.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // The scale runs from the bottom up, so 0.5 is half of 600.
  EXPECT_NEAR(ContentY(), 300.0f, 1e-3f);
}

TEST_F(ScrollRectTest, OnlyTheFirstFingerDrags) {
  EventSystem& es = EventSystem::Current();
  Vector2 at = ScreenOf(button->gameObject());
  es.PointerDown(1, at);
  es.PointerMove(1, at + Vector2{0, 50});
  es.PointerDown(2, at - Vector2{0, 30});
  // The second finger travels 200 pixels, yet the content stays at the 50 set by the first.
  es.PointerMove(2, at + Vector2{0, 170});
  EXPECT_FLOAT_EQ(ContentY(), 50.0f);
  es.PointerUp(2, at + Vector2{0, 170});
  // Lifting the second finger must not end the first one's drag.
  EXPECT_TRUE(scroll->dragging());
  es.PointerUp(1, at + Vector2{0, 50});
  EXPECT_FALSE(scroll->dragging());
}
