// Sessions played as a player would, recorded, and played again headless with
// --replay: the same state at every checkpoint and at the end; recordings cut
// short or damaged are refused, and one cut by a kill replays to its last flush.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/game_process_log.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

// Clicks on the first floor's unlock, the new-floor window's OK, the spin
// wheel and its ad button (an ad on screen for its whole countdown), the spin
// window's close; a drag of the camera, a pause; then past a minute's checkpoint.
constexpr const char* kWindowSession =
    "guide skip\nframes 30\nclick 195 814\nframes 30\nclick 375 374\nframes 30\nclick 198 994\nframes 60\n"
    "ad ready\nclick 375 284\nframes 400\nclick 682 1140\nframes 120\ndrag 400 600 200 700\nframes 60\n"
    "pause\nresume\nframes 3700\nstate\nquit\n";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines that are the state, in order.
std::vector<std::string> StateLines(const std::string& out) {
  std::vector<std::string> states;
  for (const std::string& line : bw::test::AnswerLines(out))
    if (line.starts_with("{\"gameState\"")) states.push_back(line);
  return states;
}

// Where each block of a recording ends: a file cut there ends at a flush.
std::vector<size_t> BlockEnds(const std::string& bytes) {
  std::vector<size_t> ends;
  size_t at = bytes.find('\n') + 1;
  while (at + 16 <= bytes.size()) {
    uint32_t length = 0;
    std::memcpy(&length, bytes.data() + at + 4, 4);
    at += 16 + length;
    ends.push_back(at);
  }
  return ends;
}

class ReplayTest : public testing::Test {
 protected:
  void SetUp() override { dir = bw::test::FreshTestDir("bw_replay_"); }
  void TearDown() override { fs::remove_all(dir); }

  // Headless, or in the offscreen driver's window.
  bw::test::ShellRun Play(const std::string& commands, bool window = false) {
    std::ofstream(dir / "input.txt") << commands;
    const std::string game = window ? std::string("SDL_VIDEODRIVER=offscreen ") + BW_EXECUTABLE
                                    : std::string(BW_EXECUTABLE) + " --headless";
    return bw::test::RunGame(game + " --console --seed 3 --data-dir " + (dir / "data").string() + " < " +
                                 (dir / "input.txt").string(),
                             dir / "play_err.txt");
  }
  std::vector<fs::path> Recordings() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir / "data" / "recordings"))
      files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  // The replay's state line, and what it said on standard error in `err`.
  bw::test::ShellRun Replay(const fs::path& file, std::string& err) {
    bw::test::ShellRun r =
        bw::test::RunGame(std::string(BW_EXECUTABLE) + " --replay " + file.string(), dir / "replay_err.txt");
    err = ReadFile(dir / "replay_err.txt");
    return r;
  }

  fs::path dir;
};

TEST_F(ReplayTest, AWindowedSessionReplaysHeadlessToTheSameStateAtEveryCheckpoint) {
  bw::test::ShellRun played = Play(kWindowSession, true);
  ASSERT_EQ(played.exitCode, 0) << played.out;
  // The ad ran its countdown and paid.
  ASSERT_NE(played.out.find("\"requests\":[{\"placement\":\"Spin\",\"outcome\":\"completed\"}]"),
            std::string::npos)
      << played.out;
  const std::vector<fs::path> files = Recordings();
  ASSERT_EQ(files.size(), 1u);

  std::string err;
  bw::test::ShellRun replayed = Replay(files[0], err);
  EXPECT_EQ(replayed.exitCode, 0) << err;
  EXPECT_NE(err.find("all matched"), std::string::npos) << err;
  EXPECT_EQ(err.find("last flush"), std::string::npos) << err;
  EXPECT_EQ(StateLines(replayed.out), StateLines(played.out));
}

TEST_F(ReplayTest, ARecordingCutAtAFlushReplaysToItAndADamagedOneIsRefused) {
  ASSERT_EQ(Play("guide skip\nframes 2000\nquit\n").exitCode, 0);
  const std::string bytes = ReadFile(Recordings().at(0));
  const std::vector<size_t> ends = BlockEnds(bytes);
  ASSERT_GE(ends.size(), 3u);  // the header, a commit or more, the end
  ASSERT_EQ(ends.back(), bytes.size());

  struct Case {
    const char* name;
    std::string bytes;
    int exitCode;
    const char* said;
  };
  std::string flipped = bytes;
  flipped[ends[1] - 3] ^= 0x20;
  const Case cases[] = {
      {"cut at a flush", bytes.substr(0, ends[1]), 0, "the recording ends at its last flush"},
      {"cut inside a block", bytes.substr(0, ends[1] + 5), 1, "is cut short at byte"},
      {"a byte changed", flipped, 1, "is damaged at byte"},
      {"not a recording", "hello\n", 1, "is not a recording of this version"},
      {"header alone, damaged", bytes.substr(0, bytes.find('\n') + 1) + std::string(16, '\0'), 1,
       "is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / "cut.rec";
    std::ofstream(file, std::ios::binary) << c.bytes;
    std::string err;
    bw::test::ShellRun r = Replay(file, err);
    EXPECT_EQ(r.exitCode, c.exitCode) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    if (c.exitCode != 0) {
      EXPECT_NE(err.find("nothing was replayed"), std::string::npos) << err;
      EXPECT_EQ(r.out, "");
    }
  }
}

TEST_F(ReplayTest, AKilledSessionReplaysToItsLastFlush) {
  // The game plays 40 s (four commits), then waits for input until it is killed.
  std::ofstream(dir / "input.txt") << "guide skip\nframes 2400\nstate\n";
  const std::string out = (dir / "out.txt").string(), done = (dir / "killed").string();
  const std::string run = "( cat " + (dir / "input.txt").string() + "; while [ ! -e " + done +
                          " ]; do sleep 0.05; done ) | " + BW_EXECUTABLE +
                          " --headless --console --seed 3 --data-dir " + (dir / "data").string() + " > " +
                          out + " 2>/dev/null & pid=$!; for i in $(seq 600); do grep -q gameState " + out +
                          " && break; sleep 0.05; done; kill -9 $pid; touch " + done;
  ASSERT_EQ(bw::test::RunShell(run).exitCode, 0);
  ASSERT_NE(ReadFile(out).find("gameState"), std::string::npos);

  std::string err;
  bw::test::ShellRun r = Replay(Recordings().at(0), err);
  EXPECT_EQ(r.exitCode, 0) << err;
  EXPECT_NE(err.find("all matched; the recording ends at its last flush"), std::string::npos) << err;
  EXPECT_NE(r.out.find("\"gameState\":\"Main\""), std::string::npos) << r.out;
}

TEST_F(ReplayTest, OnlyTheNewestFiveSessionsAreKept) {
  for (int i = 0; i < 7; ++i) ASSERT_EQ(Play("frames 1\nquit\n").exitCode, 0);
  EXPECT_EQ(Recordings().size(), 5u);
}

}  // namespace
