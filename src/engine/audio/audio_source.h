// A component that plays sounds through the installed audio backend. Volume
// and mute apply to its own clip at once; a one-shot keeps the volume it
// started with. Disabling or destroying the source silences it.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace bw::engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from its beginning (warns when there is no clip or the source is disabled).
  void Play();
  void Stop();
  // Plays the clip once over the source's own clip, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  bool isPlaying() const;

  AudioSourceId id() const { return id_; }

  void OnDisable() override { Stop(); }

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
  // False (logged) when `action` has no clip or the source is disabled.
  bool CanPlay(const char* action, const AudioClip* clip) const;
  void ApplyVolume() const;

  AudioSourceId id_;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace bw::engine
