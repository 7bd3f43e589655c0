// Sound decoding as the mixer plays a clip: WAV samples and Ogg Vorbis
// streams read to their end, rewound and read again, as a loop plays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_reader.h"
#include "fuzz_log.h"

namespace {

// Bounds the work of a damaged stream that claims hours of sound.
constexpr std::size_t kMaxFrames = std::size_t{1} << 20;

void ReadToEnd(bw::engine::ClipReader& reader) {
  float block[2 * 1024];
  for (std::size_t read = 0; read < kMaxFrames;) {
    const std::size_t got = reader.Read(block, 1024);
    if (got == 0) break;
    read += got;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<const bw::engine::AudioClip> clip =
      bw::engine::AudioClip::FromBytes("Fuzz", std::span<const uint8_t>(data, size));
  std::unique_ptr<bw::engine::ClipReader> reader = bw::engine::ClipReader::Open(clip);
  if (!reader) return 0;
  ReadToEnd(*reader);
  reader->Rewind();
  ReadToEnd(*reader);
  return 0;
}
