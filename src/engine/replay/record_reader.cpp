/*
 * Decodes recorded bytes into Records, one per call: a kind byte picks the case, the fields follow
 * in the order the recorder adds them, and a read past the end makes each later call fail too.
 */
#include "engine/replay/record_reader.h"

namespace bw::engine {

using recording::Kind;

bool RecordReader::Next(Record& r) {
  // Clears what the last record left, so fields this kind lacks read as zero.
  r = {};
  uint8_t kind = 0, a = 0, b = 0;
  uint16_t key = 0;
  if (!reader_.Get(kind)) return false;
  r.kind = static_cast<Kind>(kind);
  switch (r.kind) {
    case Kind::Frame:
      return reader_.Get(r.x) && reader_.Get(r.wallMicros);
    case Kind::InputBegin:
    case Kind::InputReset:
    case Kind::Quit:
    case Kind::End:
      return true;
    case Kind::Pointer:
    case Kind::Scroll:
      return reader_.Get(r.x) && reader_.Get(r.y);
    case Kind::Button:
      if (!reader_.Get(a) || !reader_.Get(b)) return false;
      r.id = a;
      r.down = b != 0;
      return true;
    case Kind::Key:
      if (!reader_.Get(key) || !reader_.Get(b)) return false;
      r.id = key;
      r.down = b != 0;
      return true;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
      return reader_.Get(r.id) && reader_.Get(r.x) && reader_.Get(r.y);
    case Kind::Focus:
    case Kind::Pause:
      if (!reader_.Get(a)) return false;
      r.id = a;
      return true;
    case Kind::Command:
      // key holds the text's length here: a line of 5 bytes takes 1 + 2 + 5 = 8.
      return reader_.Get(key) && reader_.GetView(key, r.text);
    case Kind::Checkpoint:
      return reader_.Get(r.frames) && reader_.Get(r.stateHash);
  }
  return false;
}

}  // namespace bw::engine
