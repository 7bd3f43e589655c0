/*
 * Exercises how EventSystem turns pointers into presses, clicks and drags on UI objects. Some
 * tests call PointerDown, PointerMove and PointerUp directly, while others queue touches or mouse
 * clicks in Input and let RunFrames deliver them. Results are read from click counters bound to
 * the buttons, from names recorded by trigger listeners, or from Raycast. EventSystem::Current and
 * Input are static state, so the tests that feed Input reset it before they start.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class EventSystemTest : public bw::test::UiFixture {};

}  // namespace

TEST_F(EventSystemTest, AClickOnOverlappingButtonsGoesToTheTopmost) {
  GameObject* canvas = MakeCanvas();
  int back = 0, front = 0, other = 0;
  MakeButton("Back", canvas, {0, 0}, {200, 200}, back);
  Button* f = MakeButton("Front", canvas, {50, 0}, {200, 200}, front);
  // Front is centred at x 50 and Back at 0, both 200 wide, so this point lies inside both; Front
  // wins as the later sibling.
  Click(ScreenOf(f->gameObject()));
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);

  // A later canvas with a higher sorting order is on top, whatever the order of creation.
  GameObject* top = MakeCanvas(5);
  MakeButton("Other", top, {0, 0}, {100, 100}, other);
  GameObject* low = MakeCanvas(-5);
  int under = 0;
  MakeButton("Under", low, {0, 0}, {100, 100}, under);
  // Stepping 50 back from Front's centre lands on the canvas centre, which all four buttons cover.
  // Only the canvas with order 5 may take the click.
  Click(ScreenOf(f->gameObject()) - Vector2{50, 0});
  EXPECT_EQ(other, 1);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(under, 0);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThrough) {
  GameObject* canvas = MakeCanvas();
  int back = 0, front = 0;
  MakeButton("Back", canvas, {0, 0}, {200, 200}, back);
  GameObject* cover = MakeBox("Cover", canvas, {0, 0}, {300, 300});
  CanvasGroup* group = cover->AddComponent<CanvasGroup>();
  Button* f = MakeButton("Front", cover, {0, 0}, {200, 200}, front);
  const Vector2 at = ScreenOf(f->gameObject());

  // Front is the nearer button here, so the click reaching Back shows that the group's setting
  // removes its children from the hit test.
  group->SetBlocksRaycasts(false);
  Click(at);
  EXPECT_EQ(back, 1) << "the group lets the click through to the button below";
  EXPECT_EQ(front, 0);

  group->SetBlocksRaycasts(true);
  // Blocking and interactable are separate switches: the hit still lands in the group, but Front
  // ignores it and Back is not offered it instead.
  group->SetInteractable(false);
  Click(at);
  EXPECT_EQ(back, 1) << "a non-interactable group still catches the pointer";
  EXPECT_EQ(front, 0);

  group->SetInteractable(true);
  Click(at);
  EXPECT_EQ(front, 1);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOnTheSamePress) {
  GameObject* canvas = MakeCanvas();
  int a = 0, b = 0;
  Button* left = MakeButton("A", canvas, {-150, 0}, {100, 100}, a);
  Button* right = MakeButton("B", canvas, {150, 0}, {100, 100}, b);
  EventSystem& es = EventSystem::Current();
  es.PointerDown(0, ScreenOf(left->gameObject()));
  EXPECT_TRUE(left->isPressed());
  // The release is over B while the press began on A. Neither may click, and A must still drop its
  // pressed state.
  es.PointerUp(0, ScreenOf(right->gameObject()));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(left->isPressed());
  // Not interactable: no click.
  right->SetInteractable(false);
  Click(ScreenOf(right->gameObject()));
  EXPECT_EQ(b, 0);
}

TEST_F(EventSystemTest, ASecondFingerDoesNotClick) {
  GameObject* canvas = MakeCanvas();
  int a = 0, b = 0;
  Button* left = MakeButton("A", canvas, {-150, 0}, {100, 100}, a);
  Button* right = MakeButton("B", canvas, {150, 0}, {100, 100}, b);
  EventSystem& es = EventSystem::Current();
  es.PointerDown(1, ScreenOf(left->gameObject()));
  es.PointerDown(2, ScreenOf(right->gameObject()));
  es.PointerUp(2, ScreenOf(right->gameObject()));
  // Both fingers go up over the button they went down on, so only the overlap of the two presses
  // keeps the counters at zero.
  es.PointerUp(1, ScreenOf(left->gameObject()));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // Alone again, a finger clicks.
  Click(ScreenOf(left->gameObject()), 3);
  EXPECT_EQ(a, 1);
}

TEST_F(EventSystemTest, FrameInputDrivesTheSamePaths) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, clicks);
  const Vector2 at = ScreenOf(b->gameObject());
  // Input is shared by the whole process, so touches left from earlier use are cleared before new
  // ones are queued.
  Input::Reset();
  Input::TouchDown(7, at);
  Input::TouchUp(7, at);  // down and up within one frame
  // Nothing is dispatched when the touch is queued; the frame must handle down and up in order, or
  // the short tap would be lost.
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
  MouseClickFrames(at);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, EventTriggersTakeOnlyTheirKindsAndMasksClipHits) {
  GameObject* canvas = MakeCanvas();
  GameObject* view = MakeBox("View", canvas, {0, 0}, {400, 200});
  view->AddComponent<Image>();
  view->AddComponent<RectMask>();
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  // Anchors {0, 1} to {1, 1} stretch the node along its parent's top edge, and the pivot at the
  // top centre makes anchored position zero line up both top edges.
  GameObject* content = MakeNode("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
  scroll->SetContent(&RectTransform::Of(*content));
  GameObject* cell = MakeNode("Cell", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  cell->AddComponent<Image>();
  EventTrigger* trigger = cell->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
  // The id is kept because RemoveListener needs it, together with the event type, to take off this
  // one listener later.
  auto id =
      trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
  trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { seen.push_back("click"); });

  EventSystem& es = EventSystem::Current();
  const Vector2 at = ScreenOf(*cell);
  es.PointerDown(0, at);
  // Sixty pixels is far enough to begin a drag. The cell has a trigger but no drag listener, so
  // the drag passes up the hierarchy to the ScrollRect.
  es.PointerMove(0, at + Vector2{0, 60});
  EXPECT_TRUE(scroll->dragging()) << "the drag reaches the scroll view above the trigger";
  es.PointerUp(0, at + Vector2{0, 60});
  // The trigger still gets the release, but the drag has cancelled the click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));

  seen.clear();
  trigger->RemoveListener(EventTriggerType::PointerUp, id);
  // The drag moved the content, so it is put back before the cell's screen position is read again.
  RectTransform::Of(*content).SetAnchoredPosition({0, 0});
  Click(ScreenOf(*cell));
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "click"}));

  // Half the cell sticks out above the viewport: only the inside half is hit.
  RectTransform::Of(*content).SetAnchoredPosition({0, 50});
  // The view is 200 tall, so its top edge is 100 above its centre. The cell now reaches 50 above
  // that edge, and both probe points, 25 below and 25 above it, lie within the cell's own
  // rectangle.
  const Vector2 viewTop = ScreenOf(*view) + Vector2{0, 100};
  EXPECT_EQ(es.Raycast(viewTop - Vector2{0, 25}).gameObject, cell);
  EXPECT_NE(es.Raycast(viewTop + Vector2{0, 25}).gameObject, cell);
}

TEST_F(EventSystemTest, GestureFingersNeverPressAndLeaveTheMouseItsClicks) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, clicks);
  std::vector<std::string> seen;
  b->gameObject().AddComponent<EventTrigger>()->AddListener(
      EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
  const Vector2 at = ScreenOf(b->gameObject());
  Input::Reset();
  Input::TouchDown(Input::GestureFingers, at);
  // The second finger rests 200 away, well outside the 100-wide button; only the first one is over
  // it.
  Input::TouchDown(Input::GestureFingers + 1, at + Vector2{200, 0});
  RunFrames(1);
  EXPECT_TRUE(seen.empty()) << "a wheel pinch over a button does not press it";

  // The mouse clicks while the made-up fingers rest.
  MouseClickFrames(at);
  // These resting fingers do not count as other presses, unlike the two real fingers in
  // ASecondFingerDoesNotClick.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"down"}));

  Input::BeginFrame();
  // Lifting the first finger over the button must not click either, so the count stays at 1.
  Input::TouchUp(Input::GestureFingers, at);
  Input::TouchUp(Input::GestureFingers + 1, at + Vector2{200, 0});
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
  Input::Reset();
}

TEST_F(EventSystemTest, TapPressesANodeAsAFingerWould) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, clicks);
  GameObject* label = MakeBox("Label", &b->gameObject(), {0, 0}, {50, 20});
  // Label has no handler of its own, so the tap climbs to the button that is its parent.
  EXPECT_TRUE(EventSystem::Current().Tap(*label));  // the nearest handler up the hierarchy
  EXPECT_EQ(clicks, 1);
  // An inactive target makes Tap return false and leaves the counter alone.
  b->gameObject().SetActive(false);
  EXPECT_FALSE(EventSystem::Current().Tap(b->gameObject()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DestroyedObjectsAreForgotten) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, clicks);
  const Vector2 at = ScreenOf(b->gameObject());
  EventSystem::Current().PointerDown(0, at);
  // The button is freed between press and release, so the pointer's record of its target must not
  // outlive it.
  GameObject::DestroyImmediate(&b->gameObject());
  EventSystem::Current().PointerUp(0, at);  // must not touch the freed button
  EXPECT_EQ(clicks, 0);
  // The release also has to end the press itself, even though its target is gone.
  EXPECT_EQ(EventSystem::Current().pressedCount(), 0);
}
