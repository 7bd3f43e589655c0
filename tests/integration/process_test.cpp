// Runs the real executable as a player's machine would: a fresh data dir,
// commands on standard input, answers on standard output.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text/number_text.h"
#include "support/game_process_log.h"
#include "support/test_dir.h"

namespace {

using RunResult = bw::test::ShellRun;

class ProcessTest : public testing::Test {
 protected:
  void SetUp() override { dir = bw::test::FreshTestDir("bw_process_"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The command's standard output; the game's error lines go to the test's log.
  RunResult RunCommand(const std::string& command) { return bw::test::RunGame(command, dir / "stderr.txt"); }
  // environment: "NAME=value ..." set for the run alone.
  RunResult Console(const std::string& commands, const std::string& flags = "",
                    const std::string& environment = "") {
    std::ofstream(dir / "input.txt") << commands;
    return RunCommand("env " + environment + " " + BW_EXECUTABLE + " --headless --console " + flags +
                      " --data-dir " + dir.string() + " < " + (dir / "input.txt").string());
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(ProcessTest, BootsToMainAndPrintsItsState) {
  RunResult r = Console("frames 3\nstate\nquit\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\"gameState\":\"Main\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"battleState\":\"Game\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"frame\":3"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"screen\":[750,1334]"), std::string::npos) << r.out;
}

TEST_F(ProcessTest, SizeSetsTheLogicalScreenHeadlessToo) {
  RunResult r = Console("state\nquit\n", "--size 450x800");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\"screen\":[450,800]"), std::string::npos) << r.out;
}

TEST_F(ProcessTest, MalformedCommandsAnswerAnErrorLineAndGoOn) {
  // There is no quit here: the run ends with its input and must still exit with 0 after the bad
  // lines.
  RunResult r = Console("frobnicate\nframes x\nget\nadvance -1\nstate\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("error: unknown command \"frobnicate\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error: usage: frames N"), std::string::npos) << r.out;
  // Still frame 0: neither "frames x" nor "advance -1" ran a frame before being refused.
  EXPECT_NE(r.out.find("\"frame\":0"), std::string::npos) << r.out;
}

TEST_F(ProcessTest, ValuesSetAndSavedOnQuitSurviveARestart) {
  RunResult first = Console("set PlayerName Ada\nset Lucky 7\nset Ratio 0.25\nquit\n");
  ASSERT_EQ(first.exitCode, 0);
  RunResult second = Console("get PlayerName\nget Lucky\nget Ratio\nset Lucky 8.5\nquit\n");
  // The refused set comes after the three gets, so the text before the first "error" is exactly
  // their answers.
  EXPECT_EQ(second.out.substr(0, second.out.find("error")), "Ada\n7\n0.25\n");
  // The int key keeps its kind: a fractional value is refused.
  EXPECT_NE(second.out.find("error: \"Lucky\" holds an int"), std::string::npos) << second.out;

  RunResult check = RunCommand("sqlite3 " + (dir / "prefs.sqlite").string() + " 'PRAGMA integrity_check;'");
  // 127 is the shell's status for a command it cannot find. The skip comes last, so the checks
  // above have already counted.
  if (check.exitCode == 127) GTEST_SKIP() << "sqlite3 shell not installed";
  EXPECT_EQ(check.out, "ok\n");
}

TEST_F(ProcessTest, EndOfInputSavesLikeQuit) {
  Console("set Stamp 42\n");
  RunResult r = Console("get Stamp\n");
  EXPECT_EQ(r.out, "42\n");
}

TEST_F(ProcessTest, HeadlessFramesPlayThatLongThenQuit) {
  const int64_t started =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // A minute of frames and no console: the run plays it out and saves on the way out.
  RunResult run =
      RunCommand(std::string(BW_EXECUTABLE) + " --headless --frames 3600 --data-dir " + dir.string());
  ASSERT_EQ(run.exitCode, 0);
  RunResult r = Console("get OfflineDate\n");
  int64_t quitAt = 0;
  ASSERT_TRUE(bw::engine::TryParseInt64(r.out.substr(0, r.out.find('\n')), quitAt)) << r.out;
  EXPECT_GE(quitAt, started + 60);
}

TEST_F(ProcessTest, BadCommandLineExitsWithUsage) {
  const std::pair<const char*, const char*> cases[] = {
      {"--size 10 --headless", "--size needs WIDTHxHEIGHT (64..16384), got \"10\""},
      {"--bogus", "unknown option --bogus"},
      {"--headless --data-dir ''", "--data-dir needs a folder, got \"\""},
      {"--headless --screenshot shot.png --frames 1",
       "--screenshot needs a window; run it without --headless (SDL_VIDEODRIVER=offscreen draws without "
       "one)"},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(args);
    RunResult r = RunCommand("cd " + dir.string() + " && " + BW_EXECUTABLE + " " + args);
    EXPECT_EQ(r.exitCode, 2);
    std::ifstream err(dir / "stderr.txt");
    std::string line;
    std::getline(err, line);
    EXPECT_EQ(line, std::string("beltworks: ") + error);
    // Nothing ran: no save, no picture, only the error file.
    auto files = std::filesystem::directory_iterator(dir);
    EXPECT_EQ(std::distance(begin(files), end(files)), 1);
  }
  RunResult help = RunCommand(std::string(BW_EXECUTABLE) + " --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
}

TEST_F(ProcessTest, AFirstRunSpeaksTheDesktopsLanguageUntilThePlayerChoosesOne) {
  // Only LANG speaks: the other locale variables of the machine running the test are cleared.
  const std::string german = "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8";
  RunResult first = Console("get CurLanguage\nset CurLanguage 14\nquit\n", "", german);
  EXPECT_EQ(first.out, "15\nok\nok\n");
  // The choice saved in the first run wins over the desktop's.
  RunResult second = Console("state\nquit\n", "", german);
  EXPECT_NE(second.out.find("\"language\":14"), std::string::npos) << second.out;
}
