// The crash note: written from inside the fatal signal, including the one case
// where the crashed code has used up its whole stack.
#include "engine/native/crash_handler.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/replay/record_reader.h"
#include "engine/replay/recorder.h"
#include "engine/replay/recording_file.h"

namespace bw::engine {
namespace {

// Each call keeps a kilobyte of its own, so the recursion runs off the stack quickly.
[[gnu::noinline]] int Recurse(int depth) {
  // Volatile makes the writes and reads of the array real, so each call keeps its kilobyte on the
  // stack.
  volatile char pad[1024];
  pad[depth % 1024] = 1;
  if (depth == INT_MAX) return 0;
  // Reading pad after the inner call returns keeps this frame alive, so the recursion cannot be
  // turned into a loop.
  return Recurse(depth + 1) + pad[0];
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CrashHandlerDeathTest, StackOverflowStillWritesTheCrashNote) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bw-crash-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  std::filesystem::path dir = mkdtemp(pattern.data());
  std::filesystem::path note = dir / "crash.txt";
  // The block runs in a child process, so the signal ends only the child and the test can read the
  // note it left behind. The text is matched against the child's stderr.
  EXPECT_EXIT(
      {
        CrashHandler::Install(note.string());
        Recurse(0);
      },
      testing::KilledBySignal(SIGSEGV), "beltworks crashed: SIGSEGV");
  // No recording was started, so the note has no second line.
  EXPECT_EQ(ReadAll(note), "crash: SIGSEGV\n");
  std::filesystem::remove_all(dir);
}

// The recording starts after the handler is installed, so its path must reach the note later. It
// is never stopped either: the three frames have to be readable although the process died in
// between.
TEST(CrashHandlerDeathTest, TheNoteNamesTheRecordingWhichHoldsTheFramesUpToTheCrash) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bw-crash-XXXXXX").string();
  std::filesystem::path dir = mkdtemp(pattern.data());
  std::filesystem::path note = dir / "crash.txt", recording = dir / "session.rec";
  EXPECT_EXIT(
      {
        CrashHandler::Install(note.string());
        Recorder::Start(recording.string(), "header");
        for (int i = 0; i < 3; ++i) Recorder::Frame(1.0f / 60, i);
        raise(SIGSEGV);
      },
      testing::KilledBySignal(SIGSEGV), "beltworks crashed: SIGSEGV");
  EXPECT_EQ(ReadAll(note), "crash: SIGSEGV\nrecording: " + recording.string() + "\n");
  RecordingFile file;
  std::string error;
  ASSERT_TRUE(ReadRecordingFile(recording.string(), file, error)) << error;
  RecordReader reader(file.records);
  int frames = 0;
  // Other kinds of record may be read along the way, and the comparison adds 1 only for a frame.
  for (Record r; !reader.done() && reader.Next(r);) frames += r.kind == recording::Kind::Frame;
  EXPECT_EQ(frames, 3);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bw::engine
