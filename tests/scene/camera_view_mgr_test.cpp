// The camera over the factory: its start pose and quads, drags held by the
// drag quad and settling into the rest quad, pinches between sizes 10 and 17,
// focus and recover, the factory change, and the input it ignores.
#include <gtest/gtest.h>

#include <cmath>

#include "core/send.h"
#include "economy/factory_info.h"
#include "economy/tool_mgr.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "features/guide_mgr.h"
#include "scene/factory_view.h"
#include "scene/floor_view.h"
#include "scene/scene_hooks.h"
#include "scene/shipping_game.h"
#include "support/expect_near.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Drives the camera by console commands, by bus messages, or by feeding Input one frame at a time
// through Hold and Release.
class CameraViewMgrTest : public ShippingGame {
 protected:
  void SetUp() override {
    ShippingGame::SetUp();
    // While the tutorial is unfinished the camera ignores drags, pinches and focus messages, so it
    // has to be skipped before the tests can move anything.
    Cmd("guide skip");
  }
  void TearDown() override {
    // The hook is global and one test replaces it with its own function, which must not reach the
    // next test.
    SceneHooks::openWindowCount = nullptr;
    ShippingGame::TearDown();
  }

  // One frame of a finger held down at p (pressed this frame when press is set).
  void Hold(Vector2 p, bool press = false) {
    // Opens a new input frame, so a button pressed in the frame before now counts as held and no
    // longer as just pressed.
    Input::BeginFrame();
    // Set before the button, so that a press already happens at p and the camera grabs the ground
    // under that point.
    Input::SetPointerPosition(p);
    if (press) Input::SetButton(0, true);
    Cam().Drag();
    Frames(1);
  }
  void Release() {
    Input::BeginFrame();
    Input::SetButton(0, false);
    Frames(1);
    // Closes the lift frame, so that whatever runs next does not see the button go up a second
    // time.
    Input::BeginFrame();
  }
  // The ground point under the screen's centre.
  static Vector3 LookedAt() {
    // Casts the screen's centre onto the plane at height 0, which gives the place looked at as
    // opposed to the camera's own position.
    return Cam().GetMousePointInPlane(0, engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
  }
  // The quads are given in ground coordinates, so x and z become a 2D point and the height is
  // dropped.
  static Vector2 Flat(Vector3 v) { return {v.x, v.z}; }
  static float OffOutline(Vector2 p, const Vector2 (&q)[4]) {
    return Vector2::Distance(p, ToolMgr::FindClosestPoint(p, q[0], q[1], q[2], q[3]));
  }
  static bool Within(Vector2 p, const Vector2 (&q)[4]) {
    // A point settled on the outline can fall just outside through rounding, so a distance below a
    // thousandth counts as inside.
    return ToolMgr::IsPointInsideQuad(p, q[0], q[1], q[2], q[3]) || OffOutline(p, q) < 1e-3f;
  }
};

// The camera's positions hold to a thousandth unless a case says otherwise.
constexpr float kCameraTolerance = 1e-3f;

TEST_F(CameraViewMgrTest, StartsOnTheArmAtSizeFifteenWithItsQuads) {
  CameraViewMgr& cam = Cam();
  ASSERT_NE(cam.m_camera, nullptr);
  ASSERT_NE(cam.subcamera, nullptr) << "the child \"Main Camera (1)\"";
  EXPECT_EQ(cam.defaultPos, CamPos());
  EXPECT_EQ(CamPos().y, 16.0f);
  EXPECT_FLOAT_EQ(CamSize(), 15.0f);
  EXPECT_FLOAT_EQ(cam.subcamera->orthographicSize(), 15.0f);
  EXPECT_LT(Vector2::Distance(Flat(LookedAt()), {0, -1.4f}), 10.0f) << "the arm is in view at start";
  // N1 to N4 are the corners of the rest quad, P1 to P4 those of the wider drag quad. At the third
  // corner the drag quad reaches 10 further in x and in z: (20, -12) becomes (30, -22).
  EXPECT_EQ(cam.N3, (Vector2{20, -12}));
  EXPECT_EQ(cam.P1, (Vector2{-45, 75}));
  EXPECT_EQ(cam.P2, (Vector2{35, 75}));
  EXPECT_EQ(cam.P3, (Vector2{30, -22}));
  EXPECT_EQ(cam.P4, (Vector2{-20, -10})) << "the fourth corner moves +10 in x like the third";
}

TEST_F(CameraViewMgrTest, TheFingerKeepsTheGroundPointItTouched) {
  Vector2 from{375, 600}, to{300, 800};
  Hold(from, true);
  // The ground point grabbed at the press. It is read before the finger moves, and the camera must
  // bring it back under the finger's new position.
  Vector3 touched = Cam().DragPos;
  Hold(to);
  // The camera glides towards its target, so it gets 60 frames to arrive before the ground under
  // the finger is measured.
  Frames(60);
  Vector3 under = Cam().GetMousePointInPlane(0, to.x, to.y);
  EXPECT_NEAR(under.x, touched.x, 1e-2);
  EXPECT_NEAR(under.z, touched.z, 1e-2);
  Release();
}

TEST_F(CameraViewMgrTest, ADragStopsAtTheDragQuadAndTheReleaseGlidesBackIntoTheRestQuad) {
  const Vector2 drag[4] = {Cam().P1, Cam().P2, Cam().P3, Cam().P4};
  const Vector2 rest[4] = {Cam().N1, Cam().N2, Cam().N3, Cam().N4};
  // Finger from the top of the screen to its bottom: past the quad's near edge.
  Hold({375, 1300}, true);
  // Thirteen steps of 100 pixels, a frame each, so the limit is met in the middle of the drag and
  // not by one jump.
  for (int y = 1200; y >= 0; y -= 100) Hold({375, static_cast<float>(y)});
  Frames(60);
  EXPECT_LT(OffOutline(Flat(Cam().targetPos), drag), 1e-3f) << "held on the drag quad's edge";
  // Makes sure the target really lies outside the rest quad; otherwise the release would have
  // nothing to correct and the checks after it would prove little.
  EXPECT_FALSE(ToolMgr::IsPointInsideQuad(Flat(Cam().targetPos), rest[0], rest[1], rest[2], rest[3]));
  engine::ExpectNear(CamPos(), Cam().targetPos, 1e-2f);

  // Worked out before the release, because the release overwrites targetPos with this same nearest
  // point.
  Vector2 settle = ToolMgr::FindClosestPoint(Flat(Cam().targetPos), rest[0], rest[1], rest[2], rest[3]);
  Release();
  EXPECT_EQ(Flat(Cam().targetPos), settle);
  Seconds(2);
  EXPECT_TRUE(Within(Flat(CamPos()), rest));
  EXPECT_NEAR(Vector2::Distance(Flat(CamPos()), settle), 0.0f, 1e-2);
  EXPECT_EQ(CamPos().y, 16.0f);
}

TEST_F(CameraViewMgrTest, TheConsoleDragPansAndSettlesInsideTheRestQuad) {
  const Vector2 rest[4] = {Cam().N1, Cam().N2, Cam().N3, Cam().N4};
  Vector3 before = CamPos();
  // rfind with position 0 can match only at the start of the string, so this tests for a prefix.
  EXPECT_EQ(Cmd("drag 375 400 375 900").rfind("ok position=", 0), 0u);
  Seconds(1);
  EXPECT_GT(Vector3::Distance(CamPos(), before), 5.0f);
  EXPECT_TRUE(Within(Flat(CamPos()), rest));
  nlohmann::json camera = GameState()["camera"];
  EXPECT_FLOAT_EQ(camera["position"][0].get<float>(), CamPos().x);
  EXPECT_FLOAT_EQ(camera["position"][2].get<float>(), CamPos().z);
  EXPECT_FLOAT_EQ(camera["size"].get<float>(), 15.0f);
}

TEST_F(CameraViewMgrTest, ConsoleCommandsRefuseBadPoints) {
  // Covers too few numbers, text in place of a number, negative points, a point far off the
  // screen, and nan and inf. A refused command must leave the camera where it started.
  for (const char* line : {"drag", "drag 1 2 3", "drag 1 2 3 x", "drag -1 0 10 10", "drag 0 0 99999 0",
                           "drag nan 0 0 0", "pinch", "pinch 100", "pinch -5 100", "pinch 100 inf"})
    EXPECT_EQ(Cmd(line).rfind("error:", 0), 0u) << line;
  EXPECT_EQ(CamPos(), Cam().defaultPos);
}

TEST_F(CameraViewMgrTest, APinchZoomsOnEveryFrameOfItBetweenTenAndSeventeen) {
  struct Case {
    float from, to, orSize;
  } cases[] = {
      {100, 400, 10},  // spread: zoom in, held at the limit
      {400, 100, 17},  // pinched together: zoom out
      // Half a pixel, on the move frame and again on the lift frame: 15 - 1.5 - 1.5.
      {100, 100.5f, 12},
  };
  for (const Case& c : cases) {
    // Brings the size back to 15, so each case starts from the same value whatever the one before
    // left.
    Send::SendMsg(SendType::FactoryChange);
    Cmd("pinch " + std::to_string(c.from) + " " + std::to_string(c.to));
    // OrSize is the size aimed at and changes with the pinch itself; the camera's real size glides
    // there afterwards, hence the wait before the next check.
    EXPECT_FLOAT_EQ(Cam().OrSize, c.orSize) << c.from << " -> " << c.to;
    Seconds(2);
    EXPECT_NEAR(CamSize(), c.orSize, 1e-2) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(Cam().subcamera->orthographicSize(), CamSize());
  }
}

TEST_F(CameraViewMgrTest, ANewPinchStartsFromItsOwnSpread) {
  Cmd("pinch 100 100.5");
  ASSERT_FLOAT_EQ(Cam().OrSize, 12.0f);
  // Fingers that go down and never move change nothing (the last pinch's
  // distance is not carried into this one).
  Cmd("pinch 300 300");
  // Had the old distance of 100.5 been kept, fingers landing 300 apart would look like a spread of
  // 199.5 pixels and drive the size down to 10.
  EXPECT_FLOAT_EQ(Cam().OrSize, 12.0f);
}

TEST_F(CameraViewMgrTest, ThreeOpenWindowsOrTheTutorialStopDragsAndPinches) {
  struct Case {
    int windows;
    bool guideDone, moves;
  } cases[] = {{2, true, true}, {3, true, false}, {0, false, false}};
  // Two open windows still allow input and three stop it. In the last case no window is open and
  // the unfinished tutorial alone blocks the camera.
  for (const Case& c : cases) {
    Send::SendMsg(SendType::FactoryChange);
    // Captures the count by value, because the stored function stays in the hook after this pass
    // of the loop has ended.
    SceneHooks::openWindowCount = [n = c.windows] { return n; };
    GuideMgr::Instance().IsFinishGuide = c.guideDone;
    // CanCtrl looks at the windows alone and stays true during the tutorial, so the input code has
    // to check the tutorial separately.
    EXPECT_EQ(Cam().CanCtrl(), c.windows < 3);
    Cmd("drag 375 400 375 900");
    Cmd("pinch 100 400");
    Seconds(1);
    EXPECT_EQ(CamPos() != Cam().defaultPos, c.moves) << c.windows << " windows, guide " << c.guideDone;
    EXPECT_EQ(CamSize() != 15.0f, c.moves) << c.windows << " windows, guide " << c.guideDone;
  }
}

TEST_F(CameraViewMgrTest, TheGamesWindowCountIsTheOpenList) {
  ASSERT_TRUE(SceneHooks::openWindowCount) << "the game lends the camera its window count";
  EXPECT_EQ(SceneHooks::openWindowCount(), static_cast<int>(WindowMgr::Instance().openList.size()));
}

TEST_F(CameraViewMgrTest, AFocusMovesAndZoomsAndBlocksInputUntilItEndsThenRecoverKeepsThePlace) {
  Vector3 point{-10, 0, 20};
  // The payload is the ground point to show, then the camera size to reach.
  Send::SendMsg(SendType::CameraFocus, {point, 11.0f});
  EXPECT_TRUE(Cam().isMove);
  Cmd("pinch 100 400");
  // If the pinch had got through, spreading from 100 to 400 would have left 10 here.
  EXPECT_FLOAT_EQ(Cam().OrSize, 11.0f) << "input is ignored during the focus";
  Seconds(0.5);
  EXPECT_FALSE(Cam().isMove);
  // The camera stops at a fixed offset from the point: (-10, 0, 20) + (7, 16, 10) = (-3, 16, 30).
  engine::ExpectNear(CamPos(), point + Vector3{7, 16, 10}, kCameraTolerance);
  // The target has to move along with the focus, or the camera would glide back to its old place
  // once the focus ends.
  EXPECT_EQ(Cam().targetPos, CamPos());
  EXPECT_FLOAT_EQ(CamSize(), 11.0f);

  Send::SendMsg(SendType::RecoverCameraSize);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(CamSize(), 15.0f);
  EXPECT_FLOAT_EQ(Cam().OrSize, 15.0f);
  // Recovering restores the size alone; the camera stays over the focused point.
  engine::ExpectNear(CamPos(), point + Vector3{7, 16, 10}, kCameraTolerance);
}

TEST_F(CameraViewMgrTest, DuringTheTutorialFocusAndRecoverAreIgnored) {
  GuideMgr::Instance().IsFinishGuide = false;
  Send::SendMsg(SendType::CameraFocus, {Vector3{-10, 0, 20}, 11.0f});
  Seconds(0.5);
  EXPECT_FALSE(Cam().isMove);
  EXPECT_EQ(CamPos(), Cam().defaultPos);
  EXPECT_FLOAT_EQ(CamSize(), 15.0f);
  // The tutorial counts as finished just long enough for a focus to set size 11. The recover sent
  // after it is unfinished again then has something to undo, and must not.
  GuideMgr::Instance().IsFinishGuide = true;
  Send::SendMsg(SendType::CameraFocus, {Vector3{-10, 0, 20}, 11.0f});
  Seconds(0.5);
  GuideMgr::Instance().IsFinishGuide = false;
  Send::SendMsg(SendType::RecoverCameraSize);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(CamSize(), 11.0f);
}

TEST_F(CameraViewMgrTest, AFactoryChangePutsTheCameraBackAtOnceWhereverItWas) {
  Cmd("drag 375 400 375 900");
  Cmd("pinch 100 400");
  Send::SendMsg(SendType::CameraFocus, {Vector3{-10, 0, 20}, 11.0f});
  // Stops partway through the focus, which takes longer than three frames, so the factory change
  // has to interrupt a running move.
  Frames(3);
  ASSERT_NE(CamPos(), Cam().defaultPos);
  Send::SendMsg(SendType::FactoryChange);
  // No frame runs between the message and these checks, so the reset has to take place inside the
  // message's handler.
  EXPECT_EQ(CamPos(), Cam().defaultPos);
  EXPECT_EQ(Cam().targetPos, Cam().defaultPos);
  EXPECT_EQ(Cam().lastPos, Cam().defaultPos);
  EXPECT_FLOAT_EQ(CamSize(), 15.0f);
  EXPECT_FLOAT_EQ(Cam().OrSize, 15.0f);
  // Longer than the focus would still have needed, so a move left running would show up as a
  // changed place or size.
  Seconds(1);
  EXPECT_EQ(CamPos(), Cam().defaultPos) << "the focus that was running is gone";
  EXPECT_FLOAT_EQ(CamSize(), 15.0f);
}

TEST_F(CameraViewMgrTest, TheNextFloorToBuildIsBroughtUnderTheScreensCentre) {
  FloorInfo* next = Factory().GetLastFloor(false);
  ASSERT_NE(next, nullptr);
  Vector3 floor = View().GetFloorViewWithInfo(next)->Tran->position();
  Send::SendMsg(SendType::CameraToLastLockFloor);
  Seconds(2);
  // Compares the ground under the screen's centre with the floor, since the tilted camera itself
  // stands well to the side of what it shows.
  Vector3 centre = LookedAt();
  EXPECT_NEAR(centre.x, floor.x, 1e-2);
  EXPECT_NEAR(centre.z, floor.z, 1e-2);
}

TEST_F(CameraViewMgrTest, TargetAndFollowMessages) {
  Send::SendMsg(SendType::SetCameraTarget, {Vector3{-5, 16, 20}});
  Seconds(2);
  engine::ExpectNear(CamPos(), {-5, 16, 20}, 1e-2f);

  engine::GameObject* marker = engine::GameObject::Create("FollowMe");
  marker->transform().SetPosition({3, 1, 4});
  Cam().followTran = &marker->transform();
  Cam().isFollow = true;
  Frames(1);
  // Following copies the marker's x and z in a single frame and keeps the camera's own height: (3,
  // 1, 4) gives (3, 16, 4).
  EXPECT_EQ(CamPos(), (Vector3{3, 16, 4}));
  Send::SendMsg(SendType::CancelCameraFollow);
  marker->transform().SetPosition({8, 1, 8});
  Frames(1);
  // The camera neither follows the marker to (8, 8) nor glides back to the earlier target at (-5,
  // 20), so following has to carry the target along.
  engine::ExpectNear(CamPos(), {3, 16, 4}, kCameraTolerance);
  // Takes the marker's transform out of the camera, so the pointer is not left behind when the
  // scene is torn down.
  Cam().followTran = nullptr;
}

}  // namespace
}  // namespace bw::test
