// The engine's audio backend on SDL2_mixer: each clip is decoded once into a
// mixer chunk (WAV samples, or the Ogg Vorbis file), each play takes a free
// mixer channel, and a source owns the channels it started so that it can
// stop them and ask after its own sound.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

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

 private:
  struct Channel {
    engine::AudioSourceId source = 0;
    bool own = false;  // the source's own sound, not a one-shot
  };
  struct Decoded {
    std::shared_ptr<const engine::AudioClip> clip;
    Mix_Chunk* chunk = nullptr;  // null: the clip could not be decoded (logged once)
  };

  MixerAudioBackend() = default;
  Mix_Chunk* Chunk(const std::shared_ptr<const engine::AudioClip>& clip);
  // The channel the chunk plays on, or -1.
  int Start(Mix_Chunk* chunk, bool loop, float volume);
  bool Owns(int channel, engine::AudioSourceId source, bool own) const;

  std::unordered_map<const engine::AudioClip*, Decoded> decoded_;
  std::vector<Channel> channels_;
  std::unordered_map<engine::AudioSourceId, int> ownChannel_;
};

}  // namespace bw::platform
