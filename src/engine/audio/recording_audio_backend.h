// A backend that plays nothing: it keeps the latest play requests and each
// source's state so headless runs stay silent and tests can check the sounds.
// A sound counts as playing until it is stopped, as no time passes for it.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace bw::engine {

struct AudioPlayRecord {
  AudioSourceId source;
  std::string clip;
  bool loop;
  float volume;
  bool oneShot;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
  void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;

  // The latest requests, oldest first (at most RecordCapacity, so long headless runs stay small).
  const std::deque<AudioPlayRecord>& played() const { return played_; }
  // The volume of the source's own sound; 0 when it is not playing.
  float Volume(AudioSourceId source) const;
  void ClearRecords() { played_.clear(); }

  static constexpr std::size_t RecordCapacity = 1024;

 private:
  void Record(AudioPlayRecord record);

  // Volume of each source whose own sound plays.
  std::unordered_map<AudioSourceId, float> playing_;
  std::deque<AudioPlayRecord> played_;
};

}  // namespace bw::engine
