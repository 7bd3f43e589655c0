// What plays the sounds. The desktop installs a mixer; headless runs and tests
// keep the recording backend, which plays nothing and notes what was asked.
// A source id names one AudioSource's channel: its own clip plus its one-shots.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace bw::engine {

using AudioSourceId = uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip as the source's own sound, replacing what it played.
  // The backend keeps the clip alive while it plays.
  virtual void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
  // Plays the clip once over the source's own sound, at a volume fixed at the start.
  virtual void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume) = 0;
  // Silences everything on the source, one-shots included.
  virtual void Stop(AudioSourceId source) = 0;
  // The volume of the source's own sound, from now on.
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // True while the source's own sound plays (one-shots do not count).
  virtual bool IsPlaying(AudioSourceId source) const = 0;

  // The backend in use; a recording backend until one is installed.
  static AudioBackend& Current();
  static void Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace bw::engine
