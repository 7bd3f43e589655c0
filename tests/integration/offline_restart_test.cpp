// The real executable quit and started again after time away: the offline
// window offers exactly the income of the time counted and pays it once,
// even when a run ends with the window still open; and the settings the
// player chose come back as they were left.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process_log.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kSettings = "tap Win_TopDataWindow/Root/up/btnSetting\n";
constexpr const char* kPanel = "Win_SettingWindow/Root/BG/";

class OfflineRestartTest : public testing::Test {
 protected:
  void SetUp() override { dir = bw::test::FreshTestDir("bw_offline_restart_"); }
  void TearDown() override { fs::remove_all(dir); }

  // One run of the game on the console; its answers, one per line.
  std::vector<std::string> Run(const std::string& commands) {
    bw::test::ShellRun r = bw::test::RunConsoleGame(BW_EXECUTABLE, dir, dir / "data", commands);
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

  // As if `seconds` of real time passed since the last run ended: its stamp moves back. The
  // save's checksum goes with it, as the game would otherwise take the edit for damage.
  void TimePasses(int seconds) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE prefs SET value = CAST(CAST(value AS INTEGER) - " +
                            std::to_string(seconds) + " AS TEXT) WHERE key = 'OfflineDate'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM prefs_meta", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  // A value of the save as the next start reads it; "" when the key is not saved.
  std::string Saved(const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string value;
    if (sqlite3_open_v2((dir / "data" / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, ("SELECT value FROM prefs WHERE key = '" + key + "'").c_str(), -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
  }

  fs::path dir;
};

TEST_F(OfflineRestartTest, TenMinutesAwayPayThreeHundredSecondsOfIncomeOnceEvenAfterAQuitWithTheWindowOpen) {
  Json played = State(Run("guide skip\nunlock 1\nnewfloor-ok\nadvance 20\ncollect\nadvance 5\n"
                          "state cash totalPerSecondIncome\nquit\n"),
                      6);
  const double income = played["totalPerSecondIncome"].get<double>();
  ASSERT_GT(income, 0.0);

  TimePasses(299);
  Json shortAway = State(Run("state offline windows\nquit\n"), 0);
  EXPECT_EQ(shortAway["offline"]["offer"], 0.0) << "under five minutes nothing is offered";
  EXPECT_TRUE(shortAway["offline"]["window"].is_null());

  // Left open: the next start offers the same amount again.
  TimePasses(600);
  Json left = State(Run("state offline windows cash\nquit\n"), 0);
  const double offer = income * 300;
  EXPECT_EQ(left["offline"]["offer"], offer);
  EXPECT_EQ(left["windows"].back(), "OfflineWindow");

  std::vector<std::string> paid =
      Run("state offline cash\ntap Win_OfflineWindow/Root/BG/btnClose\nstate offline cash windows\nquit\n");
  Json shown = State(paid, 0);
  EXPECT_EQ(shown["offline"]["offer"], offer);
  Json after = State(paid, 2);
  EXPECT_EQ(after["cash"], std::nearbyint(shown["cash"].get<double>() + offer));
  EXPECT_EQ(after["offline"]["offer"], 0.0);
  // Day 1 of the sign-in was never claimed: its offer comes next, after the time away.
  EXPECT_EQ(after["windows"], Json::array({"MainWindow", "TopDataWindow", "SignWindow"}));

  Json again = State(Run("state offline cash\nquit\n"), 0);
  EXPECT_EQ(again["offline"]["offer"], 0.0) << "paid once is paid for good";
  EXPECT_EQ(again["cash"], after["cash"]);
}

// Killed while the window shows, after the game has committed the offer: the
// next start shows the same offer, paid once.
TEST_F(OfflineRestartTest, AGameKilledWithTheWindowOpenOffersTheSameAmountAgain) {
  Json played =
      State(Run("guide skip\nunlock 1\nnewfloor-ok\nadvance 20\nstate totalPerSecondIncome\nquit\n"), 4);
  const double offer = played["totalPerSecondIncome"].get<double>() * 300;
  TimePasses(600);

  // Plays on with the window open until killed; the store commits every ten seconds of play.
  bw::test::ShellRun killed =
      bw::test::RunConsoleGame("timeout -s KILL 4 " + std::string(BW_EXECUTABLE), dir, dir / "data",
                               "state offline cash\nframes 100000000\n");
  EXPECT_NE(killed.exitCode, 0);
  Json shown = State(bw::test::AnswerLines(killed.out), 0);
  EXPECT_EQ(shown["offline"]["offer"], offer);
  ASSERT_FALSE(Saved("OfflineReward").empty()) << "the killed run committed the offer";
  EXPECT_EQ(std::stod(Saved("OfflineReward")), offer);

  std::vector<std::string> paid =
      Run("state offline cash\ntap Win_OfflineWindow/Root/BG/btnClose\nstate offline cash\nquit\n");
  EXPECT_EQ(State(paid, 0)["offline"]["offer"], offer);
  EXPECT_EQ(State(paid, 0)["cash"], shown["cash"]);
  EXPECT_EQ(State(paid, 2)["cash"], std::nearbyint(shown["cash"].get<double>() + offer));
  EXPECT_EQ(State(Run("state offline\nquit\n"), 0)["offline"]["offer"], 0.0);
}

TEST_F(OfflineRestartTest, TheSwitchesAndTheLanguageComeBackAsTheyWereLeft) {
  Run(std::string("guide skip\n") + kSettings + "tap " + kPanel + "Music/btnSwitch\ntap " + kPanel +
      "Vibration/btnSwitch\ntap " + kPanel + "Language/langs/lang15\nquit\n");
  Json back = State(Run("state settings sounds\nget OpenMusic\nquit\n"), 0);
  EXPECT_EQ(back["settings"]["music"], false);
  EXPECT_EQ(back["sounds"]["musicPlaying"], false) << "the music stays stopped from the start";
  EXPECT_EQ(back["settings"]["vibration"], false);
  EXPECT_EQ(back["settings"]["sound"], true);
  EXPECT_EQ(back["settings"]["language"], 15);

  Run(std::string(kSettings) + "tap " + kPanel + "Music/btnSwitch\ntap " + kPanel +
      "Language/langs/lang10\nquit\n");
  Json on = State(Run("state settings sounds\nquit\n"), 0);
  EXPECT_EQ(on["settings"]["music"], true);
  EXPECT_EQ(on["sounds"]["musicPlaying"], true);
  EXPECT_EQ(on["settings"]["language"], 10);
}

TEST_F(OfflineRestartTest, ASavedSwitchThatIsNoBooleanStartsOnWithAWarning) {
  Run("set OpenMusic 7\nquit\n");
  Json back = State(Run("state settings\nquit\n"), 0);
  EXPECT_EQ(back["settings"]["music"], true);
  std::ifstream err(dir / "stderr.txt");
  std::string log((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("OpenMusic holds 7, which is no switch: it reads as on"), std::string::npos) << log;
}

}  // namespace
