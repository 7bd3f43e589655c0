// Writes what enters the game into this session's recording: each frame's
// step and wall clock, the input as the platform set it, focus, pause and
// quit, and the console lines that ran between frames (the ad simulator's
// steering among them). Records go into a fixed buffer
// (no allocation per frame) that is written out as one block at each store
// commit, behind a checkpoint of the game's state, so a killed process keeps
// all but its last seconds. Every call does nothing while no recording runs.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "engine/replay/recording_format.h"

namespace bw::engine {

class Recorder {
 public:
  // Creates the file and writes the header block; false (a warning logged) when it cannot.
  static bool Start(const std::string& path, std::string_view header);
  static bool active() { return fd_ >= 0; }
  static const std::string& path() { return path_; }
  // The hash of the game's state that checkpoints hold; none is written until it is set.
  static void SetStateHash(std::function<uint64_t()> hash) { stateHash_ = std::move(hash); }

  // At the start of each frame, before it runs.
  static void Frame(float unscaledSeconds, int64_t wallMicros);
  // A commit of the store: the recording follows it at the next frame boundary.
  static void RequestFlush() { flushPending_ = active(); }
  // A last checkpoint and the end mark, written out; the file is closed.
  static void Finish();
  // From a fatal signal's handler: what the buffer holds goes out as one more
  // block, without logging or allocating, so a replay runs up to the crash.
  static void WriteOutAtCrash();

  // A console line around its run. One that runs no frame is recorded as the
  // line alone, instead of what it did, so a replay runs it again; one that
  // runs frames is recorded as the frames and their input.
  static void BeginCommand(std::string_view line);
  static void EndCommand();

  template <typename... Fields>
  static void Add(recording::Kind kind, Fields... fields) {
    if (!active()) return;
    if (used_ + 1 + (sizeof(Fields) + ... + 0) > kBufferBytes) {
      // What a line that runs no frame does is dropped anyway.
      if (LineOpen()) return;
      WriteOut();
    }
    buffer_[used_++] = static_cast<char>(kind);
    (Put(fields), ...);
  }

 private:
  static constexpr size_t kBufferBytes = 64 * 1024;
  // Past this much, the buffer is written out without waiting for a commit.
  static constexpr size_t kEarlyWriteBytes = kBufferBytes - 1024;

  template <typename T>
  static void Put(T value) {
    std::memcpy(buffer_ + used_, &value, sizeof value);
    used_ += sizeof value;
  }
  static bool LineOpen() { return commandDepth_ > 0 && commandAt_ != kNoCommand; }
  static void Checkpoint();
  static void WriteOut();
  // False (nothing logged) when the block could not be written whole.
  static bool WriteBlockQuietly(const char* data, size_t size);
  static bool WriteBlock(const char* data, size_t size);
  static void Stop();

  static inline int fd_ = -1;
  static inline std::string path_;
  static inline std::function<uint64_t()> stateHash_;
  static inline char buffer_[kBufferBytes];
  static inline size_t used_ = 0;
  static inline size_t fileBytes_ = 0;
  static inline int64_t frames_ = 0;
  static inline double sinceCheckpoint_ = 0.0;
  static inline bool flushPending_ = false;
  // The open console line's record, from commandAt_ to commandEnd_ in the buffer.
  static constexpr size_t kNoCommand = static_cast<size_t>(-1);
  static inline int commandDepth_ = 0;
  static inline size_t commandAt_ = kNoCommand, commandEnd_ = 0;
};

}  // namespace bw::engine
