/*
 * Exercises the window manager with small probe windows whose templates are written by each test.
 * Opening a window loads its template if needed, places it under the canvas for its type, adds it
 * to the open list and plays its opening animation; closing takes it off the list at once and
 * hides it when the close animation ends. The tests rely on that gap between the two moments. They
 * also cover groups, masks, the Escape key, taps beside the content, and the errors logged for
 * templates that cannot be used.
 */
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "support/log_oracle.h"
#include "ui/mask_item_view.h"
#include "ui/ui_root_two_d.h"
#include "window_fixture.h"

using namespace bw;
using bw::test::AWindow;
using bw::test::BWindow;
using bw::test::CWindow;

namespace {

class WindowMgrTest : public bw::test::WindowFixture {
 protected:
  WindowMgr& mgr = WindowMgr::Instance();
};

}  // namespace

TEST_F(WindowMgrTest, InstanceOfANeverOpenedWindowCreatesItHidden) {
  WriteWindow("AWindow", R"("windowType": "Modal")");
  // Asking for the instance is enough to build the window, controls included, but it does not open
  // it: message handlers are attached at the opening only.
  AWindow* a = AWindow::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AWindow::Instance(), a);
  EXPECT_EQ(a->gameObject().name(), "Win_AWindow");
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(a->hasOpen);
  EXPECT_EQ(a->initCtrl, 1);
  EXPECT_NE(a->btnOk, nullptr) << "controls are found";
  EXPECT_EQ(a->initMsg, 0) << "handlers wait for the opening";
  EXPECT_NE(a->canvasGroup, nullptr);
  EXPECT_TRUE(mgr.allList.contains("AWindow"));
  EXPECT_TRUE(mgr.openList.empty());
  EXPECT_EQ(a->transform().parent(), UIRootTwoD::Instance()->modalCanvas) << "placed by its layer";
}

TEST_F(WindowMgrTest, ReopeningAnOpenWindowChangesNothing) {
  WriteWindow("AWindow", R"("group": 0)");
  WriteWindow("BWindow", R"("group": 0)");
  mgr.OpenWindow<AWindow>();
  mgr.OpenWindow<BWindow>();
  AWindow* a = AWindow::Instance();
  const int index = a->transform().GetSiblingIndex();
  // The window is already open, so the call must not repeat any step: list order, sibling index
  // and both counters stay as they were.
  mgr.OpenWindow<AWindow>();
  EXPECT_EQ(mgr.openList, (std::vector<std::string>{"AWindow", "BWindow"}));
  EXPECT_EQ(a->transform().GetSiblingIndex(), index) << "not brought to the front";
  EXPECT_EQ(a->initMsg, 1);
  EXPECT_EQ(a->opened, 1);
  EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST_F(WindowMgrTest, AGroupWindowClosesTheOtherWithItsCloseAnimation) {
  WriteWindow("AWindow", R"("group": 2, "closeAnimType": "Scale", "animTime": 0.3)");
  WriteWindow("BWindow", R"("group": 2)");
  WriteWindow("CWindow", R"("group": 3)");
  mgr.OpenWindow<AWindow>();
  mgr.OpenWindow<CWindow>();
  AWindow* a = AWindow::Instance();
  mgr.OpenWindow<BWindow>();
  EXPECT_EQ(mgr.openList, (std::vector<std::string>{"CWindow", "BWindow"}));
  // Off the list, marked closed and without handlers at once, although the object stays active for
  // its animation. `hasOpen` and `activeSelf` therefore differ during this time.
  EXPECT_FALSE(a->hasOpen);
  EXPECT_EQ(a->closeCalls, 1) << "closed through its own CloseWindow";
  EXPECT_EQ(a->clearMsg, 1);
  EXPECT_TRUE(a->gameObject().activeSelf()) << "still playing its close animation";
  // 9 frames are 0.15 s, half of the 0.3 s animation, so the scale lies strictly between 1 and 0.
  // With the 12 frames below, 0.35 s have passed and it is over.
  RunFrames(9);
  EXPECT_GT(a->transform().localScale().x, 0.0f);
  EXPECT_LT(a->transform().localScale().x, 1.0f);
  EXPECT_EQ(a->closed, 0);
  RunFrames(12);
  EXPECT_EQ(a->closed, 1);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_TRUE(CWindow::Instance()->hasOpen) << "another group stays open";
}

TEST_F(WindowMgrTest, OpeningDuringTheCloseAnimationStopsIt) {
  WriteWindow("AWindow", R"("openAnimType": "ScaleAndAlpha", "closeAnimType": "Alpha", "animTime": 0.3)");
  mgr.OpenWindow<AWindow>();
  AWindow* a = AWindow::Instance();
  // The starting values are applied by the opening itself, before any frame runs, so the window
  // never flashes at full size.
  EXPECT_EQ(a->transform().localScale(), engine::Vector3::zero());
  EXPECT_EQ(a->canvasGroup->alpha(), 0.0f);
  RunFrames(20);
  EXPECT_EQ(a->opened, 1);
  EXPECT_EQ(a->transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(a->canvasGroup->alpha(), 1.0f);
  mgr.CloseWindow<AWindow>();
  // About 0.08 s into a 0.3 s fade: the alpha has begun to drop, but the window has not finished
  // closing.
  RunFrames(5);
  EXPECT_LT(a->canvasGroup->alpha(), 1.0f);
  mgr.OpenWindow<AWindow>();
  // Half a second outlasts both animations. A close animation left running would have ended in
  // this time and raised `closed`, hiding the window that was just opened again.
  RunFrames(30);
  EXPECT_EQ(a->closed, 0) << "the stopped close animation never ends the window";
  EXPECT_EQ(a->opened, 2);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->canvasGroup->alpha(), 1.0f);
}

TEST_F(WindowMgrTest, WindowAnimationsRunOnUnscaledTime) {
  WriteWindow("AWindow", R"("openAnimType": "Position", "defaultPos": [0, -800, 0], "openPos": [0, 0, 0])");
  // A time scale of zero stops everything that runs on scaled time, so only an animation on
  // unscaled time can reach its end in the frames below.
  engine::Time::SetTimeScale(0.0f);
  mgr.OpenWindow<AWindow>();
  AWindow* a = AWindow::Instance();
  EXPECT_EQ(a->transform().localPosition().y, -800.0f);
  RunFrames(20);
  // Put back before the checks, so the frozen clock does not outlast the part that needs it.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(a->opened, 1);
  EXPECT_EQ(a->transform().localPosition().y, 0.0f);
}

TEST_F(WindowMgrTest, CloseOnEmptyClosesThroughTheCloseButtonPath) {
  WriteWindow("AWindow", R"("closeOnEmpty": true)");
  mgr.OpenWindow<AWindow>();
  AWindow* a = AWindow::Instance();
  ASSERT_NE(a->emptyClose, nullptr);
  EXPECT_EQ(a->emptyClose->name(), "EmptyClose");
  // Sibling 0 is drawn first and hit last, so the full-size catcher only receives taps that no
  // content takes.
  EXPECT_EQ(a->emptyClose->transform().GetSiblingIndex(), 0) << "behind all content";
  EXPECT_EQ(a->emptyClose->layer(), a->gameObject().layer());

  // A tap on the content does not close it; one beside it does.
  ClickScreen(ScreenOf(a->transform().Find("Root")->gameObject()));
  EXPECT_TRUE(a->hasOpen);
  // The content panel reaches up to 817 on the screen, so a point at 1250 lies well above it and
  // hits the empty area.
  ClickScreen({375, 1250});
  EXPECT_FALSE(a->hasOpen);
  EXPECT_EQ(a->closeCalls, 1);
  EXPECT_TRUE(mgr.openList.empty());
}

TEST_F(WindowMgrTest, EscapeClosesThePopupInFrontOnly) {
  // `BeginFrame` precedes each key change so that the press belongs to one frame only. The release
  // matters as well: a key still held would not count as a fresh press the next time.
  auto pressEscape = [] {
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    RunFrames(1);
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    RunFrames(1);
  };
  // A main-screen window, a pop-up and a toast opened after it, then a second pop-up.
  WriteWindow("AWindow", R"("windowType": "Normal")");
  WriteWindow("BWindow", R"("windowType": "Modal")");
  WriteWindow("CWindow", R"("windowType": "Tips")");
  mgr.OpenWindow<AWindow>();
  mgr.OpenWindow<BWindow>();
  mgr.OpenWindow<CWindow>();
  RunFrames(1);
  EXPECT_TRUE(AWindow::Instance()->hasOpen) << "a window does not close without the key";

  pressEscape();
  EXPECT_FALSE(BWindow::Instance()->hasOpen);
  // The toast was opened later than the pop-up but is passed over, because Escape looks at the
  // window's type as well as at the order.
  EXPECT_EQ(mgr.openList, (std::vector<std::string>{"AWindow", "CWindow"}));

  pressEscape();
  EXPECT_EQ(mgr.openList, (std::vector<std::string>{"AWindow", "CWindow"})) << "no pop-up left to close";
  // The result tells the caller whether anything was closed; false leaves the open list untouched.
  EXPECT_FALSE(mgr.CloseTopPopup());
}

TEST_F(WindowMgrTest, EscapeClosesStackedPopupsNewestFirst) {
  WriteWindow("AWindow", R"("windowType": "Modal")");
  WriteWindow("BWindow", R"("windowType": "Modal")");
  mgr.OpenWindow<AWindow>();
  mgr.OpenWindow<BWindow>();
  // With two pop-ups open, each call takes one off, the latest first: B goes, then A.
  EXPECT_TRUE(mgr.CloseTopPopup());
  EXPECT_EQ(mgr.openList, (std::vector<std::string>{"AWindow"}));
  EXPECT_TRUE(mgr.CloseTopPopup());
  EXPECT_TRUE(mgr.openList.empty());
}

TEST_F(WindowMgrTest, EachMaskedWindowKeepsItsOwnMask) {
  WriteWindow("AWindow", R"("mask": true)");
  WriteWindow("BWindow", R"("mask": true)");
  mgr.OpenWindow<AWindow>();
  mgr.OpenWindow<BWindow>();
  AWindow* a = AWindow::Instance();
  BWindow* b = BWindow::Instance();
  ASSERT_NE(a->mask, nullptr);
  ASSERT_NE(b->mask, nullptr);
  EXPECT_NE(a->mask, b->mask);
  EXPECT_EQ(mgr.maskItemViewList.size(), 2u);
  // The casts give both pointers the common base type, without which the braced list has no single
  // element type.
  for (BaseWindow* w : {static_cast<BaseWindow*>(a), static_cast<BaseWindow*>(b)}) {
    engine::Transform& mask = w->mask->ItemGO->transform();
    EXPECT_EQ(mask.parent(), w->transform().parent());
    EXPECT_EQ(mask.GetSiblingIndex() + 1, w->transform().GetSiblingIndex()) << "directly behind its window";
    EXPECT_EQ(w->mask->ItemGO->name(), "Mask");
    EXPECT_EQ(w->mask->State, UIMaskState::Use);
  }
  // Remembered here because a window drops its mask pointer when it closes, and the test has to
  // follow the mask beyond that.
  MaskItemView* back = a->mask;
  MaskItemView* front = b->mask;
  mgr.CloseWindow<BWindow>();
  EXPECT_EQ(b->mask, nullptr);
  EXPECT_EQ(front->State, UIMaskState::None);
  EXPECT_FALSE(front->ItemGO->activeSelf());
  EXPECT_EQ(a->mask, back);
  EXPECT_EQ(back->State, UIMaskState::Use);
  EXPECT_TRUE(back->ItemGO->activeSelf());

  mgr.OpenWindow<BWindow>();
  EXPECT_EQ(b->mask, front) << "the freed mask is reused";
  // Still two: closing only marks a mask as free and hides it, so the list grows no further than
  // the number of masks in use at one time.
  EXPECT_EQ(mgr.maskItemViewList.size(), 2u);
}

TEST_F(WindowMgrTest, MissingTemplatesAndComponentsAreLogged) {
  mgr.OpenWindow("Ghost");
  mgr.CloseWindow("Ghost");
  // Over the two calls the template error appears once, while the line about the null window
  // appears twice, so closing an unknown window is reported too and does not crash.
  EXPECT_EQ(Count("无法获得窗口Ghost资源！"), 1);
  EXPECT_EQ(Count("open window fail window is null Ghost"), 2);
  for (const char* line : {"无法获得窗口Ghost资源！", "open window fail window is null Ghost",
                           "Failed UIPrb_Local from ui/Win_Ghost"})
    test::ExpectError(line);

  // This template loads but carries no component named "Plain", which is a different error from a
  // template that does not exist.
  root.Write("ui/Win_Plain.json", R"({"components": [{"type": "RectTransform"}]})");
  EXPECT_EQ(mgr.GetWindow("Plain"), nullptr);
  EXPECT_EQ(Count("预制上没有挂对应的脚本:Plain"), 1);
  mgr.OpenWindow("Plain");
  EXPECT_EQ(Count("open window fail window is null Plain"), 1);
  test::ExpectError("预制上没有挂对应的脚本:Plain");
  test::ExpectError("open window fail window is null Plain");
  EXPECT_TRUE(mgr.openList.empty());
}

TEST_F(WindowMgrTest, CustomAnimationIsNotImplemented) {
  WriteWindow("AWindow", R"("openAnimType": "Custom", "closeAnimType": "Custom")");
  mgr.OpenWindow<AWindow>();
  AWindow* a = AWindow::Instance();
  // No frame has run yet. The custom type has no animation to wait for, so opening and closing
  // each finish at once after logging one line, which makes two in all.
  EXPECT_EQ(a->opened, 1);
  mgr.CloseWindow<AWindow>();
  EXPECT_EQ(a->closed, 1);
  EXPECT_EQ(Count("未实现"), 2);
  test::ExpectError("未实现");
}

TEST_F(WindowMgrTest, ASecondUiRootRemovesItself) {
  UIRootTwoD* first = UIRootTwoD::Create();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->normalCanvas, nullptr);
  EXPECT_NE(first->systemCanvas, nullptr);
  // The second call logs its complaint and hands back the root that already exists, so callers
  // never hold the rejected one.
  EXPECT_EQ(UIRootTwoD::Create(), first);
  EXPECT_EQ(Count(" UIRoot2D Already Awaked !!! "), 1);
  // Lets the duplicate's removal take effect before the scene's root objects are counted.
  RunFrames(1);
  EXPECT_EQ(UIRootTwoD::Instance(), first);
  int roots = 0;
  for (engine::Transform* t : engine::Scene::Current().roots()) roots += t->gameObject().name() == "UIRoot";
  EXPECT_EQ(roots, 1);
}
