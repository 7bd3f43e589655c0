/*
 * Checks the text console's UI commands by comparing each answer with the exact expected text. A
 * line goes through the fixture's console, which writes its answer to a string stream, while a
 * small frame driver stands in for the game loop. The tests cover pressing controls by path or by
 * screen position, finding where a node shows in the window, and reading the open windows, toasts,
 * announcements and currency bar as JSON. Each command family has to be registered on the console
 * before a line that uses it is run.
 */
#include <sstream>

#include "app/commands.h"
#include "app/console.h"
#include "economy/currency_mgr.h"
#include "economy/new_floor_queue.h"
#include "engine/camera/camera.h"
#include "ui/top_data_window.h"
#include "ui/zub_msg_tip_window.h"
#include "window_fixture.h"

using namespace bw;
using bw::test::AWindow;

namespace {

// Gives the console a way to advance the bare scene without the whole game around it. Frames have
// a fixed length of 1/60 s, and clock jumps are ignored.
class SceneDriver : public app::FrameDriver {
 public:
  void RunFrames(int64_t count) override {
    for (int64_t i = 0; i < count; ++i) engine::Scene::Current().RunFrame(1.0f / 60.0f);
    frames_ += count;
  }
  void JumpClock(double) override {}
  int64_t frames() const override { return frames_; }

 private:
  int64_t frames_ = 0;
};

class UiCommandsTest : public bw::test::WindowFixture {
 protected:
  // The stream is emptied first, so what comes back is the answer to this line alone.
  std::string Run(std::string_view line) {
    out.str("");
    console.Execute(line);
    return out.str();
  }
  std::ostringstream out;
  SceneDriver driver;
  // Declared last on purpose: members are built in the order they are declared, and the console is
  // constructed from the stream and the driver above it.
  app::Console console{out, driver};
};

}  // namespace

TEST_F(UiCommandsTest, TapAndClickPressControlsAsAFingerWould) {
  app::RegisterUiCommands(console);
  WriteWindow("AWindow", R"("group": 0)");
  WindowMgr::Instance().OpenWindow<AWindow>();
  int clicks = 0;
  AWindow::Instance()->btnOk->onClick.AddListener([&] { ++clicks; });

  // A path may start at the window or at the scene root; both forms reach the same button.
  EXPECT_EQ(Run("tap Win_AWindow/Root/btnOk"), "ok\n");
  EXPECT_EQ(Run("tap UIRoot/Canvas/NormalPanel/Win_AWindow/Root/btnOk"), "ok\n");
  EXPECT_EQ(clicks, 2);
  // Panel and button are centred, so the middle of the 750×1334 screen falls on the button. The
  // answer names the node that was hit.
  EXPECT_EQ(Run("click 375 667"), "ok UIRoot/Canvas/NormalPanel/Win_AWindow/Root/btnOk\n")
      << "the screen centre";
  EXPECT_EQ(clicks, 3);
  // The 400×300 panel spans 175 to 575 across and 517 to 817 up, so this point lies outside it and
  // hits nothing.
  EXPECT_EQ(Run("click 10 10"), "ok nothing\n");
  EXPECT_EQ(clicks, 3);

  EXPECT_EQ(Run("tap Win_AWindow/Root/btnNope"), "error: no UI node Win_AWindow/Root/btnNope\n");
  EXPECT_EQ(Run("tap"), "error: usage: tap PATH\n");
  // A missing coordinate and one beyond the 750-pixel width get the same answer.
  EXPECT_EQ(Run("click 375"), Run("click 5000 10"));
  EXPECT_TRUE(Run("click abc 10").starts_with("error: usage: click SX SY"));
  WindowMgr::Instance().CloseWindow<AWindow>();
  // A closed window is hidden but still exists, so the path is found and the complaint is about
  // activity, not about an unknown node.
  EXPECT_EQ(Run("tap Win_AWindow/Root/btnOk"), "error: Win_AWindow/Root/btnOk is not active\n");
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiCommandsTest, LocateAnswersWhereAControlShowsInTheWindow) {
  app::RegisterLocateCommand(console);
  WriteWindow("AWindow", R"("group": 0)");
  WindowMgr::Instance().OpenWindow<AWindow>();
  // The main camera at the origin looks along +z; a panel floats in the scene before it.
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->transform().SetPosition({0, 0, 10});
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  panel->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
  panel->transform().SetPosition({0, 0, 20});
  // At this scale the button's 100×50 units become 1×0.5 in the scene.
  panel->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::GameObject* button = engine::GameObject::Create("btnWorld", &panel->transform());
  engine::RectTransform::Of(*button).SetSizeDelta({100, 50});

  // Without a window the logical screen stands in for it: the screen centre, counted from the top.
  EXPECT_EQ(Run("locate Win_AWindow/Root/btnOk"), "ok 375 667\n");
  // An object on the camera's axis lands at the screen's centre whatever its distance, so the
  // crate at 10 and the panel at 20 give the same answer.
  EXPECT_EQ(Run("locate Crate"), "ok 375 667\n");
  EXPECT_EQ(Run("locate Panel/btnWorld"), "ok 375 667\n");
  // In a letterboxed window at 0.4 window pixels per screen pixel, below a 100-pixel bar.
  engine::Screen::SetWindowMapping({100, 900}, {0.4f, -0.4f});
  // 100 + 0.4 × 375 = 250 across, and 900 − 0.4 × 667 = 633.2 down. The vertical factor is
  // negative because the screen counts upwards and the window downwards.
  EXPECT_EQ(Run("locate Win_AWindow/Root/btnOk"), "ok 250 633\n");
  // 5 units below the view axis at 10 before a 60-degree camera: 6.7% of the screen from its bottom.
  crate->transform().SetPosition({0, -5, 10});
  // Half the view's height at distance 10 is 10 × tan 30° ≈ 5.77, so the crate sits about 89
  // pixels above the bottom edge, and 900 − 0.4 × 89 ≈ 864.
  EXPECT_EQ(Run("locate Crate"), "ok 250 864\n");

  // The rows run in order and their changes last: the camera switched off in one row stays off in
  // the next. The last row still gets its own answer, since a window's button needs no scene
  // camera.
  const struct {
    const char* line;
    const char* answer;
    std::function<void()> before;
  } errors[] = {
      {"locate", "error: usage: locate PATH\n", {}},
      {"locate Win_AWindow/Root/btnNope", "error: no node Win_AWindow/Root/btnNope\n", {}},
      {"locate Crate", "error: Crate is off screen\n",
       [&] {
         crate->transform().SetPosition({100, 0, 10});
       }},
      {"locate Crate", "error: Crate is behind the main camera\n",
       [&] {
         crate->transform().SetPosition({0, 0, -10});
       }},
      {"locate Crate", "error: no main camera to see Crate with\n", [&] { eye->SetActive(false); }},
      {"locate Win_AWindow/Root/btnOk", "error: Win_AWindow/Root/btnOk is not active\n",
       [] { WindowMgr::Instance().CloseWindow<AWindow>(); }},
  };
  for (const auto& e : errors) {
    // An empty function tests as false, so rows without a preparation step go straight to the
    // command.
    if (e.before) e.before();
    EXPECT_EQ(Run(e.line), e.answer);
  }
}

TEST_F(UiCommandsTest, StateListsTheOpenWindowsAndTheLastToasts) {
  app::RegisterStateCommand(console);
  app::RegisterUiCommands(console);
  WriteWindow("AWindow", R"("group": 0)");
  WindowMgr::Instance().OpenWindow<AWindow>();
  ZubMsgTipWindow::Instance()->ShowTip("Not much cash");
  ZubMsgTipWindow::Instance()->ShowNoAdTip();
  std::string state = Run("state");
  // Two tips shown in a row leave a single entry among the windows, in opening order, but two
  // among the toasts.
  EXPECT_NE(state.find(R"("windows":["AWindow","ZubMsgTipWindow"])"), std::string::npos) << state;
  EXPECT_NE(state.find(R"("toasts":["Not much cash","No Ad Ready!"])"), std::string::npos) << state;
}

TEST_F(UiCommandsTest, StateShowsTheAnnouncementOfTheNewFloorWindowUntilItCloses) {
  app::RegisterStateCommand(console);
  app::RegisterUiCommands(console);
  NewFloorQueue::Announce(NewFloorInfo(true, 3, 2, 2.0));
  NewFloorQueue::Announce(NewFloorInfo(false, 3, 5, 0.0));
  // `waiting` includes the announcement on screen: two were queued, so it reads 2, and it drops to
  // 1 after the first OK. The flag given first decides whether the entry describes a product or a
  // floor.
  EXPECT_EQ(Run("state newFloor"), R"({"newFloor":{"factory":3,"product":2,"star":"2","waiting":2}})"
                                   "\n");
  EXPECT_EQ(Run("tap Win_NewFloorWindow/Root/btnOK"), "ok\n");
  EXPECT_EQ(Run("state newFloor"), R"({"newFloor":{"factory":3,"floor":5,"waiting":1}})"
                                   "\n");
  EXPECT_EQ(Run("tap Win_NewFloorWindow/Root/btnOK"), "ok\n");
  // The keys come back in the order they were asked for, and an announcement that is over reads as
  // null.
  EXPECT_EQ(Run("state windows newFloor"), R"({"windows":[],"newFloor":null})"
                                           "\n");
}

TEST_F(UiCommandsTest, StateReadsTheCurrencyBarAsShown) {
  app::RegisterStateCommand(console);
  app::RegisterUiCommands(console);
  EXPECT_EQ(Run("state topData"), "{\"topData\":null}\n") << "no bar made yet, and asking makes none";
  // Reading the state must not build the bar as a side effect, which a call to a window's
  // `Instance()` would do.
  EXPECT_TRUE(WindowMgr::Instance().allList.empty());
  WindowMgr::Instance().OpenWindow<TopDataWindow>();
  CurrencyMgr::Instance().SetGold(999);
  CurrencyMgr::Instance().SetDiamond(42);
  CurrencyMgr::Instance().SetStar(7);
  // Amounts below a thousand are written as plain numbers, so the expected texts contain no unit
  // suffix.
  EXPECT_EQ(Run("state topData"), "{\"topData\":{\"cash\":\"999\",\"diamond\":\"42\",\"star\":\"7\"}}\n");
}
