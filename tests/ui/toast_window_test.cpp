/*
 * Runs the toast windows frame by frame at 60 frames a second and checks when they close. A
 * toast's timer starts at its opening; when it runs out, or when the close button is tapped, the
 * close clip plays for half a second and only then does the window count as closed. The toast log
 * is separate from the windows and keeps each text shown, even one replaced on screen. The last
 * test opens the shipped templates and accepts nothing but informational log entries.
 */
#include "engine/ui/text.h"
#include "ui/msg_tip_window.h"
#include "ui/zub_msg_tip_window.h"
#include "window_fixture.h"

using namespace bw;

namespace {

class ToastWindowTest : public bw::test::WindowFixture {};

}  // namespace

TEST_F(ToastWindowTest, ASecondTipReplacesTheTextButKeepsTheFirstTimer) {
  ZubMsgTipWindow* tip = ZubMsgTipWindow::Instance();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->txtTitle, nullptr);
  ASSERT_NE(tip->m_anim, nullptr);
  ASSERT_NE(tip->btnClose, nullptr);

  tip->ShowNoAdTip();
  EXPECT_EQ(tip->txtTitle->text(), "No Ad Ready!");
  EXPECT_EQ(WindowMgr::Instance().openList, (std::vector<std::string>{"ZubMsgTipWindow"}));
  // 60 frames are 1.0 s, so the second text arrives while the first toast still has half a second
  // to go. Had it restarted the timer, the closing checked below would come a second later.
  RunFrames(60);
  const std::string args[] = {"3"};
  tip->ShowTip("Lv{0}", args);
  EXPECT_EQ(tip->txtTitle->text(), "Lv3");
  RunFrames(25);  // 1.42 s after the first opening
  EXPECT_FALSE(tip->closing());
  RunFrames(10);  // past 1.5 s: the close clip runs
  EXPECT_TRUE(tip->closing());
  EXPECT_TRUE(tip->m_anim->IsInState(0, "Close"));
  // 115 frames in all. The clip is running, yet the window stays open in the manager's eyes until
  // its half second is over.
  RunFrames(20);  // 1.92 s
  EXPECT_TRUE(tip->hasOpen);
  RunFrames(8);  // 2.05 s: 1.5 s and the half-second routine
  EXPECT_FALSE(tip->hasOpen);
  EXPECT_FALSE(tip->gameObject().activeSelf());
  EXPECT_TRUE(WindowMgr::Instance().openList.empty());
  // The window showed one text at a time, but the log keeps both in the order they were shown.
  EXPECT_EQ(std::vector<std::string>(ToastLog::Texts().begin(), ToastLog::Texts().end()),
            (std::vector<std::string>{"No Ad Ready!", "Lv3"}));
}

TEST_F(ToastWindowTest, TheCloseButtonStartsTheClosingAtTheNextFrame) {
  MsgTipWindow* tip = MsgTipWindow::Instance();
  ASSERT_NE(tip, nullptr);
  tip->ShowTip("Not much cash");
  RunFrames(2);
  engine::EventSystem::Current().Tap(tip->btnClose->gameObject());
  RunFrames(1);
  EXPECT_TRUE(tip->closing());
  // 31 frames are about 0.52 s, just over the half second the closing takes.
  RunFrames(31);
  EXPECT_FALSE(tip->hasOpen);
  // Opened again, the timer starts over.
  tip->ShowTip("Not much diamonds");
  EXPECT_EQ(tip->curTime, 0.0f);
  EXPECT_FALSE(tip->closing());
  EXPECT_TRUE(tip->m_anim->IsInState(0, "Show"));
}

TEST_F(ToastWindowTest, TheShippedTemplatesLoadWithoutComplaint) {
  ZubMsgTipWindow::Instance()->ShowTip("No Ad Ready!");
  MsgTipWindow::Instance()->ShowTip("No Ad Ready!");
  WindowMgr::Instance().OpenWindow("LoadingWindow");
  // 130 frames are about 2.17 s, which outlasts the 2.0 s a passing toast needs to show and close.
  RunFrames(130);
  for (const engine::LogEntry& e : engine::Debug::Entries())
    EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
  // The passing toast has gone; the one that waits for its close button has not.
  EXPECT_EQ(WindowMgr::Instance().openList, (std::vector<std::string>{"MsgTipWindow", "LoadingWindow"}));
}
