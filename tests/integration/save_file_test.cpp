// The save as the player's files see it: one game at a time on it, and after a
// clean quit the one file `prefs.sqlite` holds all of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/game_process_log.h"
#include "support/log_oracle.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value a database file alone holds under key, read without its journal.
std::string StoredValue(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value = "<none>";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = bw::test::FreshTestDir("bw_save_file_");
    data = dir / "data";
  }
  void TearDown() override { fs::remove_all(dir); }

  bw::test::ShellRun Run(const std::string& commands) {
    return bw::test::RunConsoleGame(BW_EXECUTABLE, dir, data, commands);
  }

  fs::path dir, data;
};

TEST_F(SaveFileTest, ACleanQuitLeavesTheWholeSaveInItsOneFile) {
  ASSERT_EQ(Run("set Gold 1234\nset Grade 3\nquit\n").exitCode, 0);
  ASSERT_EQ(Run("set Gold 5678\n").exitCode, 0);  // the end of input quits as well

  std::error_code ec;
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite-wal") && fs::file_size(data / "prefs.sqlite-wal", ec) > 0);
  // The file copied alone, as a player backs up or moves the save.
  fs::create_directories(dir / "copy");
  fs::copy_file(data / "prefs.sqlite", dir / "copy" / "prefs.sqlite");
  EXPECT_EQ(StoredValue(dir / "copy" / "prefs.sqlite", "Gold"), "5678");
  EXPECT_EQ(StoredValue(dir / "copy" / "prefs.sqlite", "Grade"), "3");
}

// A game that plays on until its standard input closes.
class RunningGame {
 public:
  RunningGame(const fs::path& dataDir, const fs::path& out) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[0], 0);
      int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(o, 1);
      close(fds[1]);
      execl(BW_EXECUTABLE, BW_EXECUTABLE, "--headless", "--console", "--data-dir", dataDir.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[0]);
    input_ = fds[1];
  }
  ~RunningGame() { Quit(); }

  void Send(const std::string& line) {
    std::string text = line + "\n";
    EXPECT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  int Quit() {
    if (pid_ <= 0) return -1;
    close(input_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
};

// Waits until `file` holds `lines` lines.
bool WaitForLines(const fs::path& file, size_t lines) {
  for (int i = 0; i < 2000; ++i) {
    std::string text = ReadFile(file);
    if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST_F(SaveFileTest, ASecondGameOnTheSameSaveIsRefusedAndTouchesNothing) {
  RunningGame first(data, dir / "first.txt");
  first.Send("set Gold 100");
  first.Send("flush");
  ASSERT_TRUE(WaitForLines(dir / "first.txt", 2));
  const std::string file = ReadFile(data / "prefs.sqlite");
  const std::string journal = ReadFile(data / "prefs.sqlite-wal");

  std::ofstream(dir / "input.txt") << "set Gold 999\nflush\nquit\n";
  const std::string game = std::string(BW_EXECUTABLE) + " --console --data-dir " + data.string();
  // Headless, and in a window (which stops before it opens one).
  for (const std::string& command : {game + " --headless", "SDL_VIDEODRIVER=offscreen " + game}) {
    SCOPED_TRACE(command);
    bw::test::ShellRun second = bw::test::RunShell(command + " < " + (dir / "input.txt").string() + " 2>&1");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out,
              "beltworks: another game is running on the save in " + data.string() + "; close it first\n");
    EXPECT_EQ(ReadFile(data / "prefs.sqlite"), file);
    EXPECT_EQ(ReadFile(data / "prefs.sqlite-wal"), journal);
  }

  first.Send("get Gold");
  ASSERT_TRUE(WaitForLines(dir / "first.txt", 3));
  EXPECT_EQ(first.Quit(), 0);
  EXPECT_EQ(ReadFile(dir / "first.txt"), "ok\nok\n100\n");
  // Once the first game has gone, the save is free again.
  bw::test::ShellRun third = Run("get Gold\n");
  EXPECT_EQ(third.exitCode, 0);
  EXPECT_EQ(third.out, "100\n");
}

TEST_F(SaveFileTest, AGameThatCannotSaveSaysSoUntilThePlayerClosesTheNote) {
  // The data folder cannot be made: a file stands where its parent should be.
  std::ofstream(dir / "file") << "not a folder";
  data = dir / "file" / "data";
  bw::test::ExpectError("prefs: cannot create the data directory " + data.string());
  bw::test::ShellRun r =
      Run("flush\nstate toasts windows\nadvance 60\nstate windows\n"
          "tap Win_MsgTipWindow/Root/btnClose\nadvance 1\nstate windows\nquit\n");
  EXPECT_EQ(r.exitCode, 0);
  std::vector<std::string> answers = bw::test::AnswerLines(r.out);
  ASSERT_EQ(answers.size(), 8u) << r.out;
  EXPECT_EQ(answers[0], "error: the save was not written");
  EXPECT_NE(answers[1].find("\"toasts\":[\"Progress cannot be saved on this device\"]"), std::string::npos)
      << answers[1];
  EXPECT_NE(answers[1].find("MsgTipWindow"), std::string::npos) << answers[1];
  // A minute on, the note still shows; closed, it has gone.
  EXPECT_NE(answers[3].find("MsgTipWindow"), std::string::npos) << answers[3];
  EXPECT_EQ(answers[7].find("MsgTipWindow"), std::string::npos) << answers[7];
}

}  // namespace
