/*
 * Loads the whole file, then walks its blocks from the end of the magic line, checking tag, length
 * and hash before a payload is joined to the header or the records; a failure midway leaves the
 * blocks already joined in file.
 */
#include "engine/replay/recording_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/replay/recording_format.h"
#include "engine/text/number_text.h"

namespace bw::engine {

bool ReadRecordingFile(const std::string& path, RecordingFile& file, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string_view magic = recording::kMagicLine;
  // A file shorter than the magic line compares unequal, so an empty one is refused here.
  if (bytes.compare(0, magic.size(), magic) != 0) {
    error = "is not a recording of this version";
    return false;
  }
  file = {};
  size_t at = magic.size();
  bool first = true;
  while (at < bytes.size()) {
    // Taken before at moves, so an error names the block's start even when the payload is what
    // fails.
    const std::string where = " at byte " + ToText(static_cast<int64_t>(at));
    if (bytes.size() - at < recording::kBlockHeaderSize) {
      error = "is cut short" + where;
      return false;
    }
    uint32_t tag = 0, length = 0;
    uint64_t hash = 0;
    std::memcpy(&tag, bytes.data() + at, 4);
    std::memcpy(&length, bytes.data() + at + 4, 4);
    std::memcpy(&hash, bytes.data() + at + 8, 8);
    if (tag != recording::kBlockTag) {
      error = "is damaged" + where;
      return false;
    }
    at += recording::kBlockHeaderSize;
    if (bytes.size() - at < length) {
      error = "is cut short" + where;
      return false;
    }
    const std::string_view payload(bytes.data() + at, length);
    if (recording::Hash(payload) != hash) {
      error = "is damaged" + where;
      return false;
    }
    (first ? file.header : file.records).append(payload);
    first = false;
    at += length;
  }
  // A file with the magic line alone ends here; one with an empty header payload does not, as that
  // block still clears first.
  if (first) {
    error = "has no header";
    return false;
  }
  return true;
}

}  // namespace bw::engine
