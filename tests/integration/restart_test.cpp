// The real executable closed and started again on the same data dir, as a
// player quits and comes back: what one run left half done or damaged, the
// next one picks up soundly.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process_log.h"
#include "support/log_oracle.h"
#include "support/test_dir.h"

namespace {

using Json = nlohmann::json;

class RestartTest : public testing::Test {
 protected:
  void SetUp() override { dir = bw::test::FreshTestDir("bw_restart_"); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // One run of the game on the console; its answers, one per line (its error lines go to the log).
  std::vector<std::string> Run(const std::string& commands) {
    bw::test::ShellRun r = bw::test::RunConsoleGame(BW_EXECUTABLE, dir, dir, commands);
    EXPECT_EQ(r.exitCode, 0);
    return bw::test::AnswerLines(r.out);
  }

  static Json State(const std::vector<std::string>& answers, size_t i) {
    if (i >= answers.size()) {
      ADD_FAILURE() << "no answer " << i;
      return Json::object();
    }
    return Json::parse(answers[i]);
  }

  std::filesystem::path dir;
};

TEST_F(RestartTest, AFloorOpenedButNotConfirmedIsAnnouncedAgain) {
  // The clock jump lets a build time of floor 1, if the table gives it one, run out.
  std::vector<std::string> first = Run("unlock 1\nclock +3600\nadvance 2\nstate\nquit\n");
  Json before = State(first, 3);
  ASSERT_EQ(before["factories"][0]["floors"][0]["state"], "Unlock");
  ASSERT_EQ(before["factories"][0]["count"], 0);

  std::vector<std::string> second = Run("newfloor-ok\nnewfloor-ok\nadvance 60\nstate\nquit\n");
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(second[0], "ok floor=1 waiting=0");
  EXPECT_EQ(second[1], "error: no new-floor announcement is waiting");
  Json after = State(second, 3);
  EXPECT_EQ(after["factories"][0]["count"], 1);
  // Confirmed, the floor produces: its products pay into the factory's pile.
  EXPECT_GT(after["factories"][0]["coin"].get<double>(), 0.0);

  // Confirmed once is confirmed for good: the next start announces nothing.
  std::vector<std::string> third = Run("newfloor-ok\nquit\n");
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(third[0], "error: no new-floor announcement is waiting");
}

TEST_F(RestartTest, TheNextStartShowsTheUnconfirmedFloorInTheWindowAndEitherOkConfirmsIt) {
  for (const char* confirm : {"tap Win_NewFloorWindow/Root/btnOK", "newfloor-ok"}) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Run("unlock 1\nclock +3600\nadvance 2\nquit\n");

    std::vector<std::string> second =
        Run("state windows newFloor\n" + std::string(confirm) + "\nstate windows newFloor factories\nquit\n");
    Json shown = State(second, 0);
    EXPECT_EQ(shown["windows"], Json::array({"NewFloorWindow", "MainWindow", "TopDataWindow"})) << confirm;
    EXPECT_EQ(shown["newFloor"], Json::parse(R"({"factory":1,"floor":1,"waiting":1})")) << confirm;
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[1].rfind("ok", 0), 0u) << confirm << ": " << second[1];
    Json after = State(second, 2);
    EXPECT_EQ(after["windows"], Json::array({"MainWindow", "TopDataWindow"})) << confirm;
    EXPECT_TRUE(after["newFloor"].is_null()) << confirm;
    EXPECT_EQ(after["factories"][0]["count"], 1) << confirm;
  }
}

TEST_F(RestartTest, TheClockGoesOnFromWhereTheLastRunLeftIt) {
  // Floor 2 builds for whole minutes; the hour the run's clock moves on finishes it.
  std::vector<std::string> first =
      Run("unlock 1\nclock +3600\nadvance 2\nnewfloor-ok\naddcash 1000000000\nunlock 2\nclock +3600\nadvance "
          "2\nstate\nquit\n");
  Json before = State(first, 8);
  ASSERT_EQ(before["factories"][0]["floors"][1]["state"], "CompleteCutDown");

  std::vector<std::string> second = Run("state\nadvance 2\nstate\nquit\n");
  Json start = State(second, 0);
  EXPECT_GE(start["clock"].get<int64_t>(), before["clock"].get<int64_t>());
  // A build that had finished stays finished.
  EXPECT_EQ(State(second, 2)["factories"][0]["floors"][1]["state"], "CompleteCutDown");
}

TEST_F(RestartTest, AGameLeftAtTheCollectStepPointsAtTheCollectButtonAgain) {
  Run("set GUIDEID 2\nquit\n");
  std::vector<std::string> second = Run("state guide mainScreen\nguide skip\nstate mainScreen\nquit\n");
  Json during = State(second, 0);
  EXPECT_EQ(during["guide"], 2);
  EXPECT_EQ(during["mainScreen"]["panelsShown"], true);
  EXPECT_EQ(during["mainScreen"]["hand"], "collect");
  EXPECT_EQ(during["mainScreen"]["tipText"], false);
  Json skipped = State(second, 2);
  EXPECT_TRUE(skipped["mainScreen"]["hand"].is_null());
  EXPECT_EQ(skipped["mainScreen"]["panelsShown"], true);
}

TEST_F(RestartTest, ADamagedCurrentFactoryFallsBackToTheFirst) {
  Run("set CURRENT_FACTORY_ID_KEY 99\nquit\n");
  std::vector<std::string> second = Run("state\ncollect\nget CURRENT_FACTORY_ID_KEY\nquit\n");
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(State(second, 0)["currentFactory"], 1);
  EXPECT_EQ(second[1].rfind("ok", 0), 0u) << second[1];
  EXPECT_EQ(second[2], "1");
}

TEST_F(RestartTest, TheMissionSlotsComeBackAsTheyWereAndADamagedOneIsRefilled) {
  // Two play minutes counted, a floor mission ready, then the game quits.
  std::vector<std::string> first =
      Run("guide skip\nunlock 1\nnewfloor-ok\nadvance 125\naddcash 1000000\nunlock 2\nadvance 65\n"
          "unlock 2\nnewfloor-ok\nstate missions missionTip\nquit\n");
  const Json before = State(first, first.size() - 2);
  ASSERT_EQ(before["missions"].size(), 3u);
  EXPECT_EQ(before["missions"][0]["state"], "Ready");
  // The generated third slot depends on the run's seed and may be ready too.
  int ready = 0;
  for (const Json& slot : before["missions"]) ready += slot["state"] == "Ready" ? 1 : 0;
  EXPECT_EQ(before["missionTip"], ready);

  std::vector<std::string> second = Run("state missions missionTip\nmission 0\nstate diamond\nquit\n");
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(State(second, 0), before) << "every slot with its row, progress, target and reward";
  EXPECT_EQ(second[1], "ok diamond+=5");
  EXPECT_EQ(State(second, 2)["diamond"], 5.0);

  bw::test::ExpectError(
      "the game: MissionInfo: slot 2 dropped, MissionType_2 holds no generated mission type: 7");
  Run("set MissionDataID_2 0\nset MissionTarget_2 12\nset MissionType_2 7\nquit\n");
  std::vector<std::string> third = Run("state missions\nquit\n");
  const Json slot = State(third, 0)["missions"][2];
  EXPECT_NE(slot["type"], "Null") << "the dropped slot was filled again";
  EXPECT_GT(slot["target"].get<double>(), 0.0);
}

}  // namespace
