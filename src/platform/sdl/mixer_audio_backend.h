// The engine's audio backend on SDL's sound device, mixed here: each clip is
// decoded once into 16-bit stereo at the device's rate (WAV samples converted
// by SDL, Ogg Vorbis decoded by libvorbisfile), each play takes a free voice, and
// a source owns the voices it started so that it can stop them and ask after
// its own sound. Mixing our few voices ourselves spares the window executable
// SDL2_mixer and the codec libraries it loads (some 35 libraries: 3 MiB of
// memory and a tenth of the start-up).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace bw::platform {

class MixerAudioBackend : public engine::AudioBackend {
 public:
  static constexpr int kChannels = 32;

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

  // Seconds of the clip as the device plays it (decoding it now if it was not
  // yet); 0 when it cannot be decoded. Tells whether a clip was decoded whole.
  double DecodedSeconds(const std::shared_ptr<const engine::AudioClip>& clip);

 private:
  using Samples = std::vector<int16_t>;  // interleaved stereo frames at the device's rate
  struct Voice {
    std::shared_ptr<const Samples> samples;  // null: silent, free for the next play
    size_t position = 0;                     // in samples
    bool loop = false;
    int volume = 0;  // SDL's mixing volume, 0-128
    engine::AudioSourceId source = 0;
    bool own = false;  // the source's own sound, not a one-shot
  };
  struct Decoded {
    std::shared_ptr<const engine::AudioClip> clip;
    std::shared_ptr<const Samples> samples;  // null: the clip could not be decoded (logged once)
  };

  MixerAudioBackend(uint32_t device, int frequency) : device_(device), frequency_(frequency) {}
  // Runs on SDL's audio thread with the device locked.
  static void Mix(void* backend, uint8_t* stream, int length);
  std::shared_ptr<const Samples> Decode(const std::shared_ptr<const engine::AudioClip>& clip);
  // The voice the samples play on, or -1. The device must be locked.
  int Start(std::shared_ptr<const Samples> samples, bool loop, float volume);
  bool Owns(int voice, engine::AudioSourceId source, bool own) const;

  uint32_t device_;
  int frequency_;
  std::unordered_map<const engine::AudioClip*, Decoded> decoded_;
  std::vector<Voice> voices_;
  std::unordered_map<engine::AudioSourceId, int> ownVoice_;
};

}  // namespace bw::platform
