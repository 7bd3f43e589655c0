// The session recording's file layout. A text line names the format and its
// version; then blocks, each written whole at a flush: a tag, the payload's
// length and a hash of it, then the payload. The first block is the header
// (seed, screen, start clock, a copy of the store); every later one holds
// records, each a one-byte kind and fixed little-endian fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bw::engine::recording {

constexpr std::string_view kMagicLine = "beltworks-recording 1\n";
constexpr uint32_t kBlockTag = 0x4b4c4257;  // "WBLK"
constexpr size_t kBlockHeaderSize = 4 + 4 + 8;
// A recording stops growing here; its last flush is its end.
constexpr size_t kMaxFileBytes = 32u << 20;
// Each session's file, in this folder of the data directory; the newest this many are kept.
constexpr std::string_view kFolder = "recordings";
constexpr int kKeptSessions = 5;
// Game time between two checkpoints.
constexpr double kCheckpointSeconds = 60.0;

enum class Kind : uint8_t {
  Frame = 'F',       // float unscaled step, int64 wall clock (UTC micros) at its start
  InputBegin = 'B',  // the input's frame starts
  InputReset = 'R',  // everything released
  Pointer = 'P',     // float x, y
  Button = 'b',      // uint8 button, uint8 down
  Scroll = 'S',      // float x, y
  Key = 'K',         // uint16 key, uint8 down
  TouchDown = 'T',   // int32 finger, float x, y (also TouchMove, TouchUp)
  TouchMove = 'M',
  TouchUp = 'U',
  Focus = 'O',       // uint8 focused
  Pause = 'Z',       // uint8 paused
  Quit = 'Q',        // the application announced its quit
  Command = 'X',     // uint16 length, the text: a console line that ran between frames
  Checkpoint = 'C',  // int64 frames run, uint64 state hash
  End = 'E',         // the session ended cleanly
};

// Longer console lines are not recorded.
constexpr size_t kMaxCommandBytes = 4096;

// FNV-1a, 64 bits: for blocks and the game's state line.
constexpr uint64_t Hash(std::string_view bytes, uint64_t h = 14695981039346656037ull) {
  for (char c : bytes) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return h;
}

}  // namespace bw::engine::recording
