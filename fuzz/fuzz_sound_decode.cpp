// The window build's sound decoding: WAV samples converted by SDL and Ogg
// Vorbis decoded by stb_vorbis, through the mixer as the game plays a clip.
// A backend of its own for each input, on SDL's silent driver, so decoded
// clips do not pile up in its cache.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "fuzz_log.h"
#include "platform/sdl/mixer_audio_backend.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<const bw::engine::AudioClip> clip =
      bw::engine::AudioClip::FromBytes("Fuzz", std::span<const uint8_t>(data, size));
  if (!clip) return 0;
  std::unique_ptr<bw::platform::MixerAudioBackend> backend = bw::platform::MixerAudioBackend::Open();
  if (!backend) abort();
  backend->DecodedSeconds(clip);
  return 0;
}
