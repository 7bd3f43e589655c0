// The game in a real X11 window under Xvfb, pressed with real X11 clicks: each
// case sets the game up through its console, asks where a control shows in
// the window (locate), clicks there with xdotool and waits, polling the state
// line, for what the press does. Every wait is a generous deadline rather than
// a sleep, for a loaded two-core CI machine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/game_process_log.h"
#include "support/test_dir.h"
#include "window/child_process.h"
#include "window/x_session.h"

namespace bw::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// One press of a control and what it does. To test another control, add a row:
// the console lines that bring it on screen, its node path, and the state key
// (a JSON pointer into the state line) with the value it holds once pressed,
// or, for an amount that depends on timing, none: then any change of the value.
struct WindowClick {
  const char* name;
  std::vector<std::string> setUp;
  const char* control;
  const char* stateKey;
  std::optional<json> pressed;
};

void PrintTo(const WindowClick& c, std::ostream* os) { *os << c.name; }

const WindowClick kClicks[] = {
    // Cash comes only from the pile here; how much depends on the window's timing.
    {"Collect",
     {"guide skip", "unlock 1", "newfloor-ok", "advance 20"},
     "Win_MainWindow/Root/BG/btnCollect",
     "/cash",
     std::nullopt},
    {"NewFloorOk",
     {"guide skip", "addcash 100000", "unlock 1"},
     "Win_NewFloorWindow/Root/btnOK",
     "/newFloor",
     nullptr},
    // A floor's own hint button, on a panel that floats in the factory.
    {"FloorHint",
     {"guide skip", "addcash 100000", "unlock 1", "newfloor-ok"},
     "Floor_1/FloorUIPos/Level UP UI(Clone)/BG/HintBtn",
     "/panels/open",
     "floor 1"},
    // A control of a pop-up window opened from the main screen: the first, free hire.
    {"CEOHire",
     {"guide skip", "tap Win_MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnTip", "frames 30"},
     "Win_CEOWindow/Root/BG/hire/btnHire",
     "/ceos/hireCost",
     20},
    {"AdCardClose",
     {"guide skip", "addcash 100000", "unlock 1", "newfloor-ok", "unlock 2", "ad ready", "skip 2 ad"},
     "AdCard/Card/btnClose",
     "/ads/requests/0/outcome",
     "closed"},
    {"SettingsMusic",
     {"guide skip", "tap Win_TopDataWindow/Root/up/btnSetting", "frames 30"},
     "Win_SettingWindow/Root/BG/Music/btnSwitch",
     "/settings/music",
     false},
    {"OfflineCollect",
     {"guide skip", "unlock 1", "newfloor-ok", "advance 5", "pause", "clock +600", "resume", "frames 30"},
     "Win_OfflineWindow/Root/BG/btnClose",
     "/offline/offer",
     0.0},
};

// A boot with software GL on a busy machine, or one answer to a command.
constexpr auto kAnswer = 120s;
// For the window to show, a control to come on screen, a press to land.
constexpr auto kWait = 60s;

class WindowClickTest : public ::testing::TestWithParam<WindowClick> {
 protected:
  void SetUp() override {
    if (std::string missing = XSession::MissingTools(); !missing.empty()) {
      if (std::getenv("CI")) FAIL() << "CI needs " << missing << " for the real-window tests (make deps)";
      GTEST_SKIP() << "no " << missing
                   << " on PATH: the real-window tests need them (make deps installs them)";
    }
    dir_ = FreshTestDir("bw_xwindow_");
    std::string error;
    ASSERT_TRUE(x_.Start(dir_ / "xvfb.log", error)) << error;
    ChildProcess::Options game;
    game.argv = {BW_WINDOW_EXECUTABLE,    "--console", "--size", "450x800", "--data-dir",
                 (dir_ / "data").string()};
    game.env = {{"DISPLAY", x_.display()}};
    game.unsetEnv = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
    game.errFile = dir_ / "stderr.txt";
    ASSERT_TRUE(game_.Start(game, error)) << error;
    started_ = true;
  }
  void TearDown() override {
    if (started_) {
      game_.WriteLine("quit");
      game_.Stop(10s);
      PassOnGameErrors(dir_ / "stderr.txt");
    }
    // A failed run keeps the game's and Xvfb's logs for a look.
    if (HasFailure() && !dir_.empty())
      std::cout << "the logs of this run: " << dir_.string() << "\n";
    else if (!dir_.empty())
      std::filesystem::remove_all(dir_);
  }

  // The game's one-line answer to a console line.
  std::string Ask(const std::string& line) {
    if (!game_.WriteLine(line)) return "(the game's input is closed)";
    return game_.ReadLine(kAnswer).value_or("(no answer within " + std::to_string(kAnswer.count()) + " s)");
  }
  json State() {
    std::string line = Ask("state");
    return json::parse(line, nullptr, false);
  }
  // What the state line holds at `key` now; null when it has no such key.
  json StateAt(const char* key) {
    json state = State();
    if (state.is_discarded()) return "(no state line)";
    return state.contains(json::json_pointer(key)) ? state[json::json_pointer(key)] : json();
  }
  // Polls until the state line holds `value` at `key` (none: anything but
  // `before`); `last` is what it held last.
  bool WaitForState(const char* key, const std::optional<json>& value, const json& before, json& last) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    do {
      last = StateAt(key);
      if (value ? last == *value : last != before) return true;
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  // Polls until the control is on screen and stays put between two looks (an
  // opening window may still be moving): its window position.
  bool Locate(const std::string& control, int& x, int& y, std::string& answer) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    std::string previous;
    do {
      answer = Ask("locate " + control);
      std::istringstream in(answer);
      std::string ok;
      if (in >> ok >> x >> y && ok == "ok" && answer == previous) return true;
      previous = answer;
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  XSession x_;
  ChildProcess game_;
  std::filesystem::path dir_;
  bool started_ = false;
};

TEST_P(WindowClickTest, ARealClickOnTheControlDoesWhatItsPressDoes) {
  const WindowClick& c = GetParam();
  std::optional<std::string> window = x_.FindWindow("Beltworks", kWait);
  ASSERT_TRUE(window.has_value()) << "no window titled Beltworks on " << x_.display();
  for (const std::string& line : c.setUp) {
    std::string answer = Ask(line);
    ASSERT_TRUE(answer.starts_with("ok")) << line << ": " << answer;
  }
  int x = 0, y = 0;
  std::string answer;
  ASSERT_TRUE(Locate(c.control, x, y, answer)) << answer;
  const json before = StateAt(c.stateKey);
  ASSERT_TRUE(!c.pressed || before != *c.pressed) << c.stateKey << " holds it before the click";

  ASSERT_TRUE(x_.Click(*window, x, y)) << "xdotool could not click " << *window << " at " << x << " " << y;
  json last;
  EXPECT_TRUE(WaitForState(c.stateKey, c.pressed, before, last))
      << "after a click at " << x << " " << y << ", " << c.stateKey << " holds " << last;
}

INSTANTIATE_TEST_SUITE_P(Controls, WindowClickTest, ::testing::ValuesIn(kClicks),
                         [](const ::testing::TestParamInfo<WindowClick>& info) { return info.param.name; });

}  // namespace
}  // namespace bw::test
