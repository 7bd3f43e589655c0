// A recording read back whole and checked: the header block and the records
// of every later block, joined. Refused, with the reason, when it is not a
// recording, a block fails its hash, or it stops inside a block; a file that
// ends at a block boundary is sound and ends at its last flush.
#pragma once

#include <string>

namespace bw::engine {

struct RecordingFile {
  std::string header;
  std::string records;
};

bool ReadRecordingFile(const std::string& path, RecordingFile& file, std::string& error);

}  // namespace bw::engine
