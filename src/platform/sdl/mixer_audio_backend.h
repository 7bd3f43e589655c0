// The engine's audio backend on SDL's sound device: the engine's software
// mixer makes the sound and SDL's audio thread pulls it, so every call here
// takes the device lock first. Mixing ourselves spares the window executable
// SDL2_mixer and the codec libraries it loads (some 35 libraries: 3 MiB of
// memory and a tenth of the start-up).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/software_mixer.h"

namespace bw::platform {

class MixerAudioBackend : public engine::AudioBackend {
 public:
  // Opens the sound device; null (with a warning) when there is none, and the
  // game keeps the silent backend.
  static std::unique_ptr<MixerAudioBackend> Open();
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
  ~MixerAudioBackend() override;

  void Play(engine::AudioSourceId source, std::shared_ptr<const engine::AudioClip> clip, bool loop,
            float volume) override;
  void PlayOneShot(engine::AudioSourceId source, std::shared_ptr<const engine::AudioClip> clip,
                   float volume) override;
  void Stop(engine::AudioSourceId source) override;
  void SetVolume(engine::AudioSourceId source, float volume) override;
  bool IsPlaying(engine::AudioSourceId source) const override;

 private:
  explicit MixerAudioBackend(int frequency) : mixer_(frequency) {}
  // Runs on SDL's audio thread with the device locked.
  static void Mix(void* backend, uint8_t* stream, int length);

  uint32_t device_ = 0;
  engine::SoftwareMixer mixer_;
};

}  // namespace bw::platform
