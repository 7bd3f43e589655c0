/*
 * Passes a scene component's sound state to the current audio backend under the source's own id.
 * Volume, mute and loop live here, while the backend alone knows whether something is playing.
 * Both play calls go through CanPlay first, and both volume setters end in ApplyVolume.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

AudioSourceId NextId() {
  static AudioSourceId next = 0;
  return ++next;
}

// NaN fails the comparison and becomes 0; 1.7 becomes 1.
float ClampVolume(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

AudioSource::AudioSource() : id_(NextId()) {}

AudioSource::~AudioSource() { AudioBackend::Current().Stop(id_); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // Must come before the swap; setting the same clip again returned above and leaves it playing.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  if (!CanPlay("Play", clip_.get())) return;
  AudioBackend::Current().Play(id_, clip_, loop_, EffectiveVolume());
}

void AudioSource::Stop() { AudioBackend::Current().Stop(id_); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!CanPlay("PlayOneShot", clip.get())) return;
  AudioBackend::Current().PlayOneShot(id_, std::move(clip), EffectiveVolume() * ClampVolume(volumeScale));
}

bool AudioSource::isPlaying() const { return AudioBackend::Current().IsPlaying(id_); }

bool AudioSource::CanPlay(const char* action, const AudioClip* clip) const {
  const char* problem = !clip ? "no clip" : !isActiveAndEnabled() ? "the source is disabled" : nullptr;
  if (problem) Debug::LogWarning(std::string("AudioSource.") + action + ": " + problem);
  return !problem;
}

void AudioSource::ApplyVolume() const {
  // An idle source needs no update, since Play hands over the effective volume itself.
  if (isPlaying()) AudioBackend::Current().SetVolume(id_, EffectiveVolume());
}

}  // namespace bw::engine
