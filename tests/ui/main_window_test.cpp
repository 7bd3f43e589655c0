// The main screen over the real factory: the panels and the hand through the
// tutorial, the collect button, the new-floor hint, and the input catcher that
// hands taps on the screen to the scene's own buttons, its ground and products.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/factory_info.h"
#include "economy/tool_mgr.h"
#include "engine/camera/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "features/guide_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/scene_game.h"
#include "scene/worker_view.h"
#include "support/expect_near.h"

namespace bw::test {
namespace {

using engine::ExpectNear;
using engine::Vector2;
using engine::Vector3;

// Starts with the real game scene and its main window already open. The tests move the tutorial on
// by messages and read the results from the window's own parts.
class MainWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    window = MainWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasOpen);
  }

  // The tutorial moved on by `steps` finished steps, as the game reports them.
  static void FinishSteps(int steps) {
    // Each message finishes one more step, so the argument is how many to add, not the step to
    // reach.
    for (int i = 0; i < steps; ++i) Send::SendMsg(SendType::FinishGuide);
  }
  bool PanelsShown() const {
    // Needs both panels, so a false result doesn't tell which of them is hidden.
    return window->topPanelProxy->ItemGO->activeSelf() && window->bottomPanelProxy->ItemGO->activeSelf();
  }
  bool HandShown() const { return window->guideTran->gameObject().activeInHierarchy(); }
  bool Shown(const engine::Component* c) const { return c->gameObject().activeInHierarchy(); }

  // Where the main camera sees a world point, in screen pixels.
  static Vector2 ScreenOf(Vector3 world) {
    Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    // The depth is dropped because pointer events take only a pixel position.
    return {s.x, s.y};
  }
  // A finger pressed and lifted at a screen point, as a player taps.
  static void Tap(Vector2 at) {
    // Press and release share one finger id and one point, so they make up a single tap rather
    // than a drag.
    engine::EventSystem::Current().PointerDown(kFinger, at);
    engine::EventSystem::Current().PointerUp(kFinger, at);
  }

  static constexpr int kFinger = 3;
  MainWindow* window = nullptr;
};

TEST_F(MainWindowTest, PanelsStayHiddenUntilTheTutorialPassesItsFirstTwoSteps) {
  struct Case {
    int finished;  // steps finished so far
    bool shown;
  };
  // The first column is a running total, so the loop sends only the difference to the previous
  // case: 0, 1, 1 and 1 messages.
  const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  int done = 0;
  for (const Case& c : cases) {
    FinishSteps(c.finished - done);
    done = c.finished;
    EXPECT_EQ(PanelsShown(), c.shown) << "step " << GuideMgr::Instance().GuideID();
  }
}

// No step is finished after the window reopens, so it must read the tutorial's progress while
// opening instead of waiting for the next message. The pointer from SetUp is used again, as the
// same window comes back.
TEST_F(MainWindowTest, AWindowOpenedAfterTheFirstStepsShowsThePanelsAtOnce) {
  FinishSteps(2);
  WindowMgr::Instance().CloseWindow<MainWindow>();
  WindowMgr::Instance().OpenWindow<MainWindow>();
  EXPECT_TRUE(window->isShowBtn);
  EXPECT_TRUE(PanelsShown());
}

TEST_F(MainWindowTest, TheHandPointsAtTheArmOnlyWhileTwoProductsWaitThenAtTheCollectButton) {
  FinishSteps(1);
  EXPECT_FALSE(HandShown()) << "no products wait at the arm yet";
  EXPECT_FALSE(window->tipTextGo->activeSelf());

  Arm().AddProduct();
  Arm().AddProduct();
  // Sent after both products are on the arm, so the hand is checked against the new count.
  Send::SendMsg(SendType::Guide);
  ASSERT_TRUE(HandShown());
  EXPECT_TRUE(window->tipTextGo->activeSelf()) << "the text goes with the hand";
  // The arm is a place in the world, so it is converted to UI coordinates and compared with the
  // local position. The collect button below is itself a UI object, so there the two world
  // positions are compared directly.
  ExpectNear(window->guideTran->localPosition(),
             ToolMgr::WorldPosToUI(MainWindow::kArmGuidePos, *engine::Camera::Main()), 1e-3f);

  FinishSteps(1);
  ASSERT_TRUE(HandShown());
  EXPECT_FALSE(window->tipTextGo->activeSelf());
  ExpectNear(window->guideTran->position(), window->bottomPanelProxy->btnCollect->transform().position(),
             1e-4f);

  Run("guide skip");
  EXPECT_FALSE(HandShown()) << "a skipped tutorial points at nothing";
  EXPECT_FALSE(window->tipTextGo->activeSelf());
  EXPECT_TRUE(PanelsShown());
}

// The parameter is the number of coins in the pile when the button is pressed.
class CollectTest : public MainWindowTest, public testing::WithParamInterface<double> {};

TEST_P(CollectTest, TheCollectButtonFinishesTheCollectStepOnlyWithCoinsInThePile) {
  const double pile = GetParam();
  // Two finished steps show the panel that holds the button and bring the tutorial to its collect
  // step.
  FinishSteps(2);
  Factory().SetCoin(pile);
  const double cash = CurrencyMgr::Instance().Gold();
  BusSpy spy;
  ASSERT_EQ(Run("tap Win_MainWindow/Root/BG/btnCollect").rfind("ok", 0), 0u);

  // With 1500 coins the cash grows by 1500, the coin effect plays and the tutorial goes from 2 to
  // 3. With an empty pile the messages are still sent, but the cash, the effect and the step stay
  // as they were.
  const bool collected = pile > 0;
  auto changes = Only(spy, SendType::FactoryCoinChange);
  ASSERT_FALSE(changes.empty()) << "sent with an empty pile too";
  EXPECT_EQ(changes.back().payload[0].As<int32_t>(), 1);
  EXPECT_EQ(Only(spy, SendType::FactoryCoinCollect).size(), 1u);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash + pile);
  EXPECT_EQ(window->bottomPanelProxy->psCoin->isPlaying(), collected);
  EXPECT_EQ(GuideMgr::Instance().GuideID(), collected ? 3 : 2);
  EXPECT_EQ(window->bottomPanelProxy->txtCoin->text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Piles, CollectTest, testing::Values(0.0, 1500.0));

TEST_F(MainWindowTest, ThePileTextFollowsTheFactorysCoins) {
  FinishSteps(2);
  Factory().AddCoin(1234567);
  // The text is checked after this message, whose payload names the factory that changed. 1234567
  // is then shown in millions, cut to 1.23M.
  Send::SendMsg(SendType::FactoryCoinChange, {Factory().FactoryID});
  EXPECT_EQ(window->bottomPanelProxy->txtCoin->text(), ToolMgr::ACNum(Factory().Coin(), false, 3));
  EXPECT_EQ(window->bottomPanelProxy->txtCoin->text(), "1.23M");
}

TEST_F(MainWindowTest, TheTimerColumnShowsABadgePerRunningBonusAndCountsItDown) {
  FinishSteps(2);
  TimePanelProxy& column = *window->topPanelProxy->timePanelProxy;
  TimeProgressView& autoCollect = *column.GetTimerView(FlyRewardType::AutoCollect);
  TimeProgressView& speed = *column.GetTimerView(FlyRewardType::Boost);
  // Measured afresh at each call, because the column grows and shrinks with its badges: no badge
  // gives 0, one gives a row, two give two rows, and ending one goes back to a single row.
  auto height = [&] { return engine::RectTransform::Of(*column.ItemGO).rect().height; };
  EXPECT_FALSE(autoCollect.ItemGO->activeSelf());
  EXPECT_FALSE(speed.ItemGO->activeSelf());
  EXPECT_EQ(height(), 0.0f) << "as tall as the badges shown";

  Send::SendMsg(SendType::SpeedBoostOpen, {true});
  EXPECT_TRUE(speed.ItemGO->activeSelf());
  EXPECT_EQ(speed.txtTime->text(), "05:00");
  const float row = height();
  EXPECT_GT(row, 0.0f);
  Send::SendMsg(SendType::AutoCollectOpen, {true});
  EXPECT_TRUE(autoCollect.ItemGO->activeSelf());
  EXPECT_EQ(autoCollect.txtTime->text(), "10:00");
  EXPECT_EQ(height(), 2 * row);

  Seconds(1.5);
  // After 1.5 seconds the badge may read 04:58 or 04:59 depending on rounding, so only the start
  // of the text is compared.
  EXPECT_EQ(speed.txtTime->text().rfind("04:5", 0), 0u) << speed.txtTime->text();
  Send::SendMsg(SendType::SpeedBoostOpen, {false});
  EXPECT_FALSE(speed.ItemGO->activeSelf());
  EXPECT_EQ(height(), row);
}

// The next floor to build is floor 2 once floor 1 is open.
class NewFloorHintTest : public MainWindowTest {
 protected:
  // The cash is cleared last, after the tutorial and the first floor, so that nothing left over
  // from them can make the next floor affordable. Each test then sets the amount it needs.
  void SetUp() override {
    MainWindowTest::SetUp();
    Run("guide skip");
    OpenFirstFloor();
    CurrencyMgr::Instance().SetGold(0);
  }
  static Vector3 SecondFloor() { return Floor(2).Tran->position(); }
  // The camera placed so that the point lies under the screen's centre (or `away` from it).
  static void LookAt(Vector3 point, Vector3 away = {}) {
    CameraViewMgr& cam = CameraViewMgr::Instance();
    cam.FocusMove(point + away, 0.5f, 0.5f);
    // FocusMove only sets the target here, so the camera is put on it at once instead of waiting
    // for the move. The message then has the hint judged from the new position.
    cam.m_camera->transform().SetPosition(cam.targetPos);
    Send::SendMsg(SendType::CameraClosetChange);
  }
  bool HintShown() const { return Shown(window->topPanelProxy->btnNewFloor); }
};

// The cases run in order on the same scene, and each differs from the one before in a single
// condition: the camera moves away, then the cash falls one short, then both are put right again.
TEST_F(NewFloorHintTest, ShowsOnlyWhileTheNextFloorIsAffordableAndOffScreen) {
  const double cost = Factory().GetLastFloor(false)->GetUnlockCost();
  struct Case {
    const char* name;
    double cash;
    Vector3 away;  // from the floor to the screen's centre
    bool shown;
  };
  const Case cases[] = {
      {"affordable, on screen", cost, {}, false},
      {"affordable, off screen", cost, {0, 0, 60}, true},
      {"short of cash, off screen", cost - 1, {0, 0, 60}, false},
      {"affordable again, back on screen", cost, {}, false},
  };
  for (const Case& c : cases) {
    CurrencyMgr::Instance().SetGold(c.cash);
    LookAt(SecondFloor(), c.away);
    // Confirms that the camera offset really put the floor on or off screen, so a wrong hint can't
    // be blamed on the setup.
    EXPECT_EQ(!ToolMgr::IsInCameraView(SecondFloor(), *engine::Camera::Main()), c.away.z != 0) << c.name;
    EXPECT_EQ(HintShown(), c.shown) << c.name;
  }
}

// Dragged onto the shipping corner the next floor is far off screen, so the
// hint shows; it must leave the worker at his rest place in sight.
TEST_F(NewFloorHintTest, LeavesTheWorkerAtHisRestPlaceInSight) {
  app::RegisterCameraCommands(console());
  CurrencyMgr::Instance().SetGold(Factory().GetLastFloor(false)->GetUnlockCost());
  for (const char* drag :
       {"drag 667 250 133 617", "drag 667 250 133 617", "drag 667 250 133 617", "drag 500 500 228 408"}) {
    ASSERT_EQ(Run(drag).rfind("ok", 0), 0u) << drag;
    Seconds(0.5f);
  }
  // Lets the camera come to rest after the last drag; the message then has the hint judged from
  // where it ended up.
  Seconds(3);
  Send::SendMsg(SendType::CameraClosetChange);
  const Vector3 worker = WorkerView::kIdlePos + Vector3{0, 1, 0};
  // Both must hold first: with the worker out of view or the hint hidden, the overlap check below
  // would pass without proving anything.
  ASSERT_TRUE(ToolMgr::IsInCameraView(worker, *engine::Camera::Main()));
  ASSERT_TRUE(HintShown());
  const Vector2 p = ScreenOf(worker);
  constexpr float kMargin = 20;  // about the worker's half width on screen
  engine::GameObject& hint = window->topPanelProxy->btnNewFloor->gameObject();
  // The label is checked as well as the button, since its rectangle can reach beyond the button's
  // own.
  for (engine::GameObject* part : {&hint, &hint.transform().Find("txtNewFloor")->gameObject()}) {
    // Brings the layout up to date before the corners are read, so they match what is on screen.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Canvas& canvas = *part->GetComponentInParent<engine::Canvas>()->rootCanvas();
    std::array<Vector3, 4> corners = engine::RectTransform::Of(*part).GetWorldCorners();
    Vector2 a = engine::CanvasWorldToScreen(canvas, nullptr, corners[0]);
    Vector2 b = engine::CanvasWorldToScreen(canvas, nullptr, corners[2]);
    // The rectangle is widened by the margin on all four sides: one running from x 100 to 300
    // covers a worker anywhere from 80 to 320. Taking min and max makes the order of the two
    // opposite corners irrelevant.
    bool covered = p.x >= std::min(a.x, b.x) - kMargin && p.x <= std::max(a.x, b.x) + kMargin &&
                   p.y >= std::min(a.y, b.y) - kMargin && p.y <= std::max(a.y, b.y) + kMargin;
    EXPECT_FALSE(covered) << part->name() << " over the worker at " << p.x << ", " << p.y;
  }
}

// The hint must go at the press itself, before the camera has moved. After two seconds the floor
// is in view, and one more camera message must not bring the hint back although the floor is still
// affordable.
TEST_F(NewFloorHintTest, APressHidesItAndSendsTheCameraToTheFloor) {
  CurrencyMgr::Instance().SetGold(Factory().GetLastFloor(false)->GetUnlockCost());
  LookAt(SecondFloor(), {0, 0, 60});
  ASSERT_TRUE(HintShown());
  BusSpy spy;
  ASSERT_EQ(Run("tap Win_MainWindow/Root/Top/btnNewFloor").rfind("ok", 0), 0u);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(Only(spy, SendType::CameraToLastLockFloor).size(), 1u);
  Seconds(2);
  EXPECT_TRUE(ToolMgr::IsInCameraView(SecondFloor(), *engine::Camera::Main()));
  Send::SendMsg(SendType::CameraClosetChange);
  EXPECT_FALSE(HintShown()) << "the floor is on screen now";
}

// A world-space button of the scene (tagged "Button", with a collider the
// main camera's ray finds) standing on the factory's ground near the arm.
class CatcherTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("SceneButton");
    go->SetTag("Button");
    go->transform().SetPosition(kButtonAt);
    go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    button = go->AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  static constexpr Vector3 kButtonAt{-4, 1, -1.4f};
  // Lies to the side of the button, so a tap there meets the ground and not the button's collider.
  static constexpr Vector3 kGround{-8, 0, 4};
  engine::Button* button = nullptr;
  int clicks = 0;
};

// Sends press and release separately instead of using Tap, to see the state between them: the
// button is clicked and remembered while the finger is down, and forgotten when it lifts.
TEST_F(CatcherTest, APressOnASceneButtonClicksItAtOnceAndTheReleaseOnlyLetsGo) {
  BusSpy spy;
  engine::EventSystem::Current().PointerDown(kFinger, ScreenOf(kButtonAt));
  EXPECT_EQ(clicks, 1) << "pressed before the release";
  EXPECT_EQ(window->curButton, &button->gameObject());
  engine::EventSystem::Current().PointerUp(kFinger, ScreenOf(kButtonAt));
  EXPECT_EQ(clicks, 1) << "the release does not click again";
  EXPECT_EQ(window->curButton, nullptr);
  EXPECT_TRUE(Only(spy, SendType::CloseUpgradeUI).empty());
  EXPECT_TRUE(Only(spy, SendType::ProcessingProduct).empty()) << "a button is not a product";
}

TEST_F(CatcherTest, ATapOnEmptyGroundClosesPanelsAndReachesProductsFromTheTapStep) {
  struct Case {
    int finished;  // tutorial steps finished
    bool product;  // the tap is handed to the products
  };
  // FinishSteps adds to what is already done, so 0 and then 1 leave the tutorial at 0 and at 1. A
  // third case would have to pass only the difference.
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    FinishSteps(c.finished);
    BusSpy spy;
    Tap(ScreenOf(kGround));
    EXPECT_EQ(Only(spy, SendType::CloseUpgradeUI).size(), 1u) << c.finished;
    auto taps = Only(spy, SendType::ProcessingProduct);
    ASSERT_EQ(taps.size(), c.product ? 1u : 0u) << c.finished;
    // The point makes a round trip from world to screen and back to the ground, so x and z are
    // compared with a tolerance, and the height arrives as -0.01 rather than 0.
    if (c.product)
      ExpectNear(*taps[0].payload[0].As<Vector3>(), Vector3{kGround.x, -0.01f, kGround.z}, 0.05f);
    EXPECT_EQ(clicks, 0);
  }
}

// The scene button is the one from the tests above with only its tag changed, so the tag alone
// must account for the missing click and message. Two steps are finished first because the collect
// button's panel is hidden until then.
TEST_F(CatcherTest, ObjectsTaggedUIAndThePanelsOwnButtonsKeepTheTapFromTheScene) {
  FinishSteps(2);
  button->gameObject().SetTag("UI");
  BusSpy spy;
  engine::EventSystem::Current().PointerDown(kFinger, ScreenOf(kButtonAt));
  EXPECT_TRUE(Only(spy, SendType::CloseUpgradeUI).empty());
  EXPECT_EQ(clicks, 0);
  engine::EventSystem::Current().PointerUp(kFinger, ScreenOf(kButtonAt));

  // A fresh spy, so that only messages from the tap on the panel are looked at.
  BusSpy onPanel;
  ASSERT_EQ(Run("tap Win_MainWindow/Root/BG/btnCollect").rfind("ok", 0), 0u);
  EXPECT_TRUE(Only(onPanel, SendType::CloseUpgradeUI).empty()) << "the panel lies over the catcher";
  EXPECT_TRUE(Only(onPanel, SendType::ProcessingProduct).empty());
}

// The first two points are kGround and kButtonAt, so the console must cause the same messages and
// click as a finger there. The reply names the UI object that took the tap, and a point outside
// the view is refused with an error.
TEST_F(CatcherTest, ConsoleTapsOnTheWorldTakeTheCatchersPath) {
  FinishSteps(1);
  BusSpy spy;
  EXPECT_EQ(Run("tapworld -8 0 4"), "ok UIRoot/Canvas/NormalPanel/Win_MainWindow/Root/imgCtrl\n");
  EXPECT_EQ(Only(spy, SendType::CloseUpgradeUI).size(), 1u);
  EXPECT_EQ(Only(spy, SendType::ProcessingProduct).size(), 1u);
  EXPECT_EQ(Run("tapworld -4 1 -1.4").rfind("ok", 0), 0u);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Run("tapworld 400 0 0"), "error: the point 400 0 0 is off screen\n");
}

}  // namespace
}  // namespace bw::test
