/*
 * Turns backend calls into records and a map from source to volume, where being in the map is what
 * playing means. Play writes to both, a one-shot only to the records, and Stop only removes the
 * map entry.
 */
#include "engine/audio/recording_audio_backend.h"

#include <utility>

namespace bw::engine {

void RecordingAudioBackend::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                                 float volume) {
  playing_[source] = volume;
  // The clip must not be null, as its name is read here.
  Record({source, clip->name(), loop, volume, false});
}

void RecordingAudioBackend::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                        float volume) {
  Record({source, clip->name(), false, volume, true});
}

void RecordingAudioBackend::Stop(AudioSourceId source) { playing_.erase(source); }

void RecordingAudioBackend::SetVolume(AudioSourceId source, float volume) {
  auto it = playing_.find(source);
  // Operator [] would add a stopped source and so make it count as playing.
  if (it != playing_.end()) it->second = volume;
}

bool RecordingAudioBackend::IsPlaying(AudioSourceId source) const { return playing_.contains(source); }

float RecordingAudioBackend::Volume(AudioSourceId source) const {
  auto it = playing_.find(source);
  return it == playing_.end() ? 0.0f : it->second;
}

void RecordingAudioBackend::Record(AudioPlayRecord record) {
  if (played_.size() >= RecordCapacity) played_.pop_front();
  played_.push_back(std::move(record));
}

}  // namespace bw::engine
