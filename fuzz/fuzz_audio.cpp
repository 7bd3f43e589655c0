// Sound files, WAV and Ogg Vorbis, recognised by their signature.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "fuzz_log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clip = bw::engine::AudioClip::FromBytes("Fuzz", std::span<const uint8_t>(data, size));
  if (clip) clip->length();
  return 0;
}
