// What the application hears when the window changes: each focus change once,
// pause and resume, and the quit call before the loop ends.
#include "platform/sdl/window_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "support/engine_test.h"

namespace bw::platform {
namespace {

using engine::Application;

class WindowLifecycleTest : public test::EngineTest {
 protected:
  void SetUp() override {
    focus_ = Application::focusChanged().Add([this](bool f) { heard_.push_back(f ? "focus" : "blur"); });
    pause_ = Application::pauseChanged().Add([this](bool p) { heard_.push_back(p ? "pause" : "resume"); });
    quit_ = Application::quitting().Add(
        [this] { heard_.push_back(Application::quitRequested() ? "quit after the loop stopped" : "quit"); });
  }
  // The listeners write into this fixture, which the next test does not share.
  void TearDown() override {
    Application::focusChanged().Remove(focus_);
    Application::pauseChanged().Remove(pause_);
    Application::quitting().Remove(quit_);
    EngineTest::TearDown();
  }
  engine::Event<bool>::Id focus_ = 0, pause_ = 0;
  engine::Event<>::Id quit_ = 0;
  std::vector<std::string> heard_;
  int inputResets_ = 0;
  WindowLifecycle lifecycle_{[this] {
    ++inputResets_;
    heard_.push_back("input released");
  }};
};

TEST_F(WindowLifecycleTest, MinimisingLosesFocusThenPausesAndRestoringResumesThenRegainsFocus) {
  // The order SDL reports a minimise and a restore in.
  for (WindowChange c :
       {WindowChange::FocusLost, WindowChange::Minimized, WindowChange::Restored, WindowChange::FocusGained})
    lifecycle_.Apply(c);
  // Input is released before the application hears the blur, so focus handlers run after the
  // reset.
  EXPECT_EQ(heard_, (std::vector<std::string>{"input released", "blur", "pause", "resume", "focus"}));
  EXPECT_FALSE(Application::isPaused());
}

TEST_F(WindowLifecycleTest, RepeatedReportsChangeNothingAndHidingPausesLikeMinimising) {
  lifecycle_.Apply(WindowChange::FocusGained);  // focused from the start
  lifecycle_.Apply(WindowChange::FocusLost);
  lifecycle_.Apply(WindowChange::FocusLost);
  lifecycle_.Apply(WindowChange::Hidden);
  lifecycle_.Apply(WindowChange::Minimized);
  EXPECT_TRUE(Application::isPaused());
  lifecycle_.Apply(WindowChange::Shown);
  // Hidden and Minimized together give one pause, and Shown alone ends it. Focus was not regained,
  // so no "focus" follows.
  EXPECT_EQ(heard_, (std::vector<std::string>{"input released", "blur", "pause", "resume"}));
  EXPECT_EQ(inputResets_, 1);
}

TEST_F(WindowLifecycleTest, ClosingCallsQuitWhileTheLoopStillRunsThenStopsIt) {
  lifecycle_.Apply(WindowChange::Close);
  EXPECT_EQ(heard_, (std::vector<std::string>{"quit"}));
  EXPECT_TRUE(Application::quitRequested());
  // A second close request must not raise the quit event again.
  lifecycle_.Apply(WindowChange::Close);
  EXPECT_EQ(heard_.size(), 1u) << "the game saves on quit once";
}

}  // namespace
}  // namespace bw::platform
