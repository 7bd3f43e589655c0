// The records of a recording, one at a time, each decoded whole.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/replay/byte_fields.h"
#include "engine/replay/recording_format.h"

namespace bw::engine {

struct Record {
  recording::Kind kind{};
  float x = 0, y = 0;      // Frame: x is the step; Pointer, Scroll, touches: the position or steps
  int64_t wallMicros = 0;  // Frame
  int32_t id = 0;          // Button, Key, touches; Focus, Pause: 1 or 0; Ad: the outcome
  bool down = false;       // Button, Key
  int64_t frames = 0;      // Checkpoint
  uint64_t stateHash = 0;  // Checkpoint
  std::string_view text;   // Command: a view into the records
};

class RecordReader {
 public:
  explicit RecordReader(std::string_view records) : reader_(records) {}
  bool done() const { return reader_.done(); }
  // False when the bytes hold no whole record of a known kind here.
  bool Next(Record& record);

 private:
  ByteReader reader_;
};

}  // namespace bw::engine
