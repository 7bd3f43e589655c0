// A whole game saved and loaded: a script plays floors, build timers,
// research, CEOs, boosts, the guide, the arm and uncollected piles, quits, and
// a second start on the same data dir must show the very same game.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/game_process_log.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kPlay = R"(addcash 100000000000
adddiamond 500
addstar 100
unlock 1
newfloor-ok
advance 30
collect
upgrade 1
upgrade 1
upgrade 1
arm 1
arm 1
unlock 2
skip 2 ad
frames 1
unlock 2
newfloor-ok
tap Win_RateWindow/Root/BG/btnNo
unlock 3
research 11
research 12
research 12
hire
ceo 1
buy 11
advance 20
)";

class RoundTripTest : public testing::Test {
 protected:
  void SetUp() override { dir = bw::test::FreshTestDir("bw_round_trip_"); }
  void TearDown() override { fs::remove_all(dir); }

  // The last state line the game printed for the commands.
  Json Play(const std::string& commands) {
    bw::test::ShellRun r = bw::test::RunConsoleGame(BW_EXECUTABLE, dir, dir / "data", commands);
    EXPECT_EQ(r.exitCode, 0);
    Json last(nlohmann::json::value_t::discarded);
    for (const std::string& line : bw::test::AnswerLines(r.out))
      if (!line.empty() && line[0] == '{') last = Json::parse(line, nullptr, false);
    return last;
  }

  // What a save holds: all but the frame count, the clock and the boosts' time
  // left, which counts from it, and the scene's moving parts (the belt's
  // products, the worker, the trucks and the camera), which start afresh on
  // every start, as do the toast line, the ad service, the sounds played,
  // the main screen (its tutorial hand waits for products on the belt) and
  // the tip column with its families' timers.
  static Json Saved(Json state) {
    for (const char* key :
         {"frame", "clock", "boosts", "products", "processCounts", "camera", "worker", "trucks", "boxes",
          "toasts", "ads", "sounds", "mainScreen", "tips", "tipFamilies"})
      state.erase(key);
    return state;
  }

  fs::path dir;
};

TEST_F(RoundTripTest, AGameQuitAndStartedAgainIsTheSameGame) {
  Json before = Play(std::string(kPlay) + "state\nquit\n");
  ASSERT_FALSE(before.is_discarded());
  // The script reached what it meant to: a build running, research, a CEO, a boost and a pile.
  const Json& factory = before["factories"][0];
  ASSERT_EQ(factory["floors"][2]["state"], "WaitCutDown");
  ASSERT_GT(factory["coin"].get<double>(), 0);
  ASSERT_GT(before["boostMul"].get<double>(), 1);
  ASSERT_EQ(factory["arm"]["level"], 3);

  Json after = Play("state\nquit\n");
  ASSERT_FALSE(after.is_discarded());
  // The clock goes on where the last run quit (its stamp keeps whole seconds).
  int64_t resumed = after["clock"].get<int64_t>() - before["clock"].get<int64_t>();
  EXPECT_TRUE(resumed == 0 || resumed == 1) << resumed;
  EXPECT_EQ(Saved(after), Saved(before))
      << "before: " << Saved(before).dump() << "\nafter:  " << Saved(after).dump();
}

}  // namespace
