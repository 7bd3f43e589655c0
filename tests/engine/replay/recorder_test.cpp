// The recorder's file read back: records in the order they came, console lines
// folded into what a replay needs, checkpoints on time and at flushes.
#include "engine/replay/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/replay/record_reader.h"
#include "engine/replay/recording_file.h"

namespace bw::engine {
namespace {

using recording::Kind;

class RecorderTest : public testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id keep test processes that run side by side from writing to the same
    // file.
    path = std::filesystem::temp_directory_path() /
           ("bw_recorder_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "_" + std::to_string(getpid()) + ".rec");
    ASSERT_TRUE(Recorder::Start(path.string(), "header"));
  }
  void TearDown() override {
    // A test that called Finished() has ended the recording already, so Finish must accept a
    // second call; this one is for tests that stopped early.
    Recorder::Finish();
    // A hash function may refer to a test's local variables, so it must not stay registered for
    // the next test.
    Recorder::SetStateHash({});
    std::filesystem::remove(path);
  }
  // Finishes the recording and reads every record back (texts point into `file`).
  std::vector<Record> Finished() {
    Recorder::Finish();
    std::string error;
    EXPECT_TRUE(ReadRecordingFile(path.string(), file, error)) << error;
    EXPECT_EQ(file.header, "header");
    std::vector<Record> records;
    RecordReader reader(file.records);
    Record r;
    while (!reader.done() && reader.Next(r)) records.push_back(r);
    // Next can also stop the loop by returning false; done() tells a file read to its end from one
    // that broke off.
    EXPECT_TRUE(reader.done());
    return records;
  }
  static std::vector<Kind> Kinds(const std::vector<Record>& records) {
    std::vector<Kind> kinds;
    for (const Record& r : records) kinds.push_back(r.kind);
    return kinds;
  }
  std::filesystem::path path;
  RecordingFile file;
};

TEST_F(RecorderTest, RecordsComeBackInOrderWithTheirFields) {
  Recorder::Add(Kind::Pointer, 12.5f, -3.0f);
  // The casts fix the width of the fields, where a bare 1 would be passed as an int.
  Recorder::Add(Kind::Button, uint8_t{1}, uint8_t{1});
  Recorder::Add(Kind::TouchMove, int32_t{1000}, 4.0f, 5.0f);
  Recorder::Add(Kind::Pause, uint8_t{1});
  Recorder::Frame(0.25f, 1234567890123);
  std::vector<Record> r = Finished();
  // The test adds five records; the closing End comes from finishing the file.
  ASSERT_EQ(Kinds(r), (std::vector<Kind>{Kind::Pointer, Kind::Button, Kind::TouchMove, Kind::Pause,
                                         Kind::Frame, Kind::End}));
  EXPECT_EQ(r[0].x, 12.5f);
  EXPECT_EQ(r[0].y, -3.0f);
  EXPECT_EQ(r[1].id, 1);
  EXPECT_TRUE(r[1].down);
  EXPECT_EQ(r[2].id, 1000);
  EXPECT_EQ(r[2].y, 5.0f);
  EXPECT_EQ(r[3].id, 1);
  EXPECT_EQ(r[4].x, 0.25f);
  EXPECT_EQ(r[4].wallMicros, 1234567890123);
}

TEST_F(RecorderTest, ALineThatRunsNoFrameIsKeptAloneAndOneThatRunsFramesIsTheFrames) {
  Recorder::BeginCommand("pause");
  Recorder::Add(Kind::Pause, uint8_t{1});  // what the line did: the replay does it again
  Recorder::EndCommand();
  Recorder::BeginCommand("click 10 20");
  Recorder::Add(Kind::InputBegin);
  Recorder::Add(Kind::Pointer, 10.0f, 20.0f);
  Recorder::Frame(0.5f, 1);
  Recorder::EndCommand();
  std::vector<Record> r = Finished();
  // The "pause" line ran no frame, so its text stays and the Pause it caused is dropped. The
  // "click" line ran one, so its text goes and its input and frame stay.
  ASSERT_EQ(Kinds(r),
            (std::vector<Kind>{Kind::Command, Kind::InputBegin, Kind::Pointer, Kind::Frame, Kind::End}));
  EXPECT_EQ(r[0].text, "pause");
}

TEST_F(RecorderTest, CheckpointsFollowAMinuteOfGameTimeAndEachFlush) {
  uint64_t hash = 7;
  // Counts up at each call, so the 7 in the first checkpoint shows that the state was not hashed
  // before it was needed.
  Recorder::SetStateHash([&hash] { return hash++; });
  for (int i = 0; i < 3; ++i) Recorder::Frame(30.0f, 0);  // the third starts a minute in
  Recorder::RequestFlush();
  Recorder::Frame(1.0f, 0);
  std::vector<Record> r = Finished();
  // Frames of 30 s start at 0, 30 and 60 s, so the first checkpoint precedes the third frame, with
  // two frames counted. The flush puts one before the fourth frame, and finishing adds the last
  // after four.
  ASSERT_EQ(Kinds(r), (std::vector<Kind>{Kind::Frame, Kind::Frame, Kind::Checkpoint, Kind::Frame,
                                         Kind::Checkpoint, Kind::Frame, Kind::Checkpoint, Kind::End}));
  EXPECT_EQ(r[2].frames, 2);
  EXPECT_EQ(r[2].stateHash, 7u);
  EXPECT_EQ(r[4].frames, 3);
  EXPECT_EQ(r[6].frames, 4);
}

}  // namespace
}  // namespace bw::engine
