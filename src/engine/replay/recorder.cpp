/*
 * Collects records in one static buffer and writes them to the file as hashed blocks. Frame is the
 * boundary that drives this: a due checkpoint and a requested flush go first, then the frame's own
 * record. A console line between BeginCommand and EndCommand is kept either as its text or as the
 * frames it ran. Outside the crash path, a failed write or the size cap leads to Stop, and nothing
 * more is recorded until Start.
 */
#include "engine/replay/recorder.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include "engine/log/debug.h"

namespace bw::engine {

using recording::Kind;

bool Recorder::Start(const std::string& path, std::string_view header) {
  Stop();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    Debug::LogWarning("This session is not recorded: cannot create " + path);
    return false;
  }
  path_ = path;
  used_ = fileBytes_ = 0;
  frames_ = 0;
  sinceCheckpoint_ = 0.0;
  flushPending_ = false;
  const std::string_view magic = recording::kMagicLine;
  if (::write(fd_, magic.data(), magic.size()) != static_cast<ssize_t>(magic.size())) {
    Debug::LogWarning("This session is not recorded: cannot write " + path);
    Stop();
    return false;
  }
  fileBytes_ = magic.size();
  // Bypasses the buffer, as the reader takes the file's first block for the header.
  return WriteBlock(header.data(), header.size());
}

void Recorder::BeginCommand(std::string_view line) {
  // Nested lines only raise the depth; the outermost one stands for them.
  if (!active() || commandDepth_++ > 0) return;
  commandAt_ = kNoCommand;
  // commandAt_ stays kNoCommand, so what an overlong line does is recorded like ordinary input.
  if (line.size() > recording::kMaxCommandBytes) return;
  // 3 is the kind byte and the uint16 length. Room is made before commandAt_ is taken, since
  // WriteOut empties the buffer and would leave the offset stale.
  if (used_ + 3 + line.size() > kBufferBytes) WriteOut();
  commandAt_ = used_;
  Add(Kind::Command, static_cast<uint16_t>(line.size()));
  std::memcpy(buffer_ + used_, line.data(), line.size());
  used_ += line.size();
  commandEnd_ = used_;
}

void Recorder::EndCommand() {
  if (commandDepth_ == 0) return;
  // Rolls back what the line added: a 5-byte line at 100 ends at 108, a 9-byte Pointer record then
  // takes used_ to 117, and this returns it to 108.
  if (commandDepth_ == 1 && active() && LineOpen()) used_ = commandEnd_;
  if (--commandDepth_ == 0) commandAt_ = kNoCommand;
}

void Recorder::Frame(float unscaledSeconds, int64_t wallMicros) {
  if (!active()) return;
  if (LineOpen()) {
    // The line runs frames: they and their input stand for it.
    std::memmove(buffer_ + commandAt_, buffer_ + commandEnd_, used_ - commandEnd_);
    used_ -= commandEnd_ - commandAt_;
    commandAt_ = kNoCommand;
  }
  // Comes before WriteOut so that, once a state hash is set, a flushed block ends with it.
  if (flushPending_ || sinceCheckpoint_ >= recording::kCheckpointSeconds) Checkpoint();
  if (flushPending_) {
    flushPending_ = false;
    WriteOut();
  }
  Add(Kind::Frame, unscaledSeconds, wallMicros);
  ++frames_;
  sinceCheckpoint_ += unscaledSeconds;
  if (used_ > kEarlyWriteBytes) WriteOut();
}

void Recorder::Checkpoint() {
  if (!stateHash_) return;
  sinceCheckpoint_ = 0.0;
  Add(Kind::Checkpoint, frames_, stateHash_());
}

void Recorder::Finish() {
  if (!active()) return;
  Checkpoint();
  Add(Kind::End);
  WriteOut();
  Stop();
}

void Recorder::WriteOut() {
  if (!active() || used_ == 0) return;
  if (fileBytes_ + recording::kBlockHeaderSize + used_ > recording::kMaxFileBytes) {
    Debug::LogWarning("The recording " + path_ +
                      " reached its size cap; the rest of the session is not recorded");
    Stop();
    return;
  }
  if (WriteBlock(buffer_, used_)) used_ = 0;
}

void Recorder::WriteOutAtCrash() {
  if (!active() || used_ == 0 || fileBytes_ + recording::kBlockHeaderSize + used_ > recording::kMaxFileBytes)
    return;
  // A line that crashed before it ran a frame is kept alone, so the replay runs it and crashes too.
  if (LineOpen()) used_ = commandEnd_;
  WriteBlockQuietly(buffer_, used_);
}

bool Recorder::WriteBlock(const char* data, size_t size) {
  if (WriteBlockQuietly(data, size)) return true;
  Debug::LogWarning("The recording " + path_ +
                    " could not be written; the rest of the session is not recorded");
  Stop();
  return false;
}

// One block in one system call, so a kill leaves whole blocks behind.
bool Recorder::WriteBlockQuietly(const char* data, size_t size) {
  char head[recording::kBlockHeaderSize];
  const uint32_t tag = recording::kBlockTag;
  const auto length = static_cast<uint32_t>(size);
  const uint64_t hash = recording::Hash({data, size});
  std::memcpy(head, &tag, 4);
  std::memcpy(head + 4, &length, 4);
  std::memcpy(head + 8, &hash, 8);
  iovec parts[2] = {{head, sizeof head}, {const_cast<char*>(data), size}};
  const size_t total = sizeof head + size;
  // A short write counts as a failure too, and fileBytes_ grows only by whole blocks.
  if (::writev(fd_, parts, 2) != static_cast<ssize_t>(total)) return false;
  fileBytes_ += total;
  return true;
}

void Recorder::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  used_ = 0;
  flushPending_ = false;
  // commandDepth_ is left alone: the EndCommand of a line still running brings it back to 0.
  commandAt_ = kNoCommand;
}

}  // namespace bw::engine
