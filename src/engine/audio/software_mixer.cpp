/*
 * Start puts each new sound in a voice slot, and Render has every active voice add its frames to a
 * float buffer, then converts the sum to 16 bits. MixVoice interpolates between two clip frames
 * and calls StepFrame for the next one, which refills the voice's block from its reader when it
 * runs out. A null reader marks a free slot. Slots are reused rather than erased, and a Voice
 * pointer holds only until the next Start, which may grow the list.
 */
#include "engine/audio/software_mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

int16_t ToSample(float value) {
  // Clamped before the cast, which could not hold a larger value: 1.5 gives 32767 and -1.5 gives
  // -32767.
  const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
  return static_cast<int16_t>(std::lround(scaled));
}

}  // namespace

SoftwareMixer::SoftwareMixer(int frequency) : frequency_(frequency > 0 ? frequency : 44100) {}

SoftwareMixer::Voice* SoftwareMixer::Start(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip,
                                           bool loop, float volume) {
  if (!clip || broken_.contains(clip.get())) return nullptr;
  std::unique_ptr<ClipReader> reader = ClipReader::Open(clip);
  if (!reader) {
    // Holding the clip also keeps its address from passing to another clip, which the lookup above
    // would then refuse.
    broken_.emplace(clip.get(), clip);
    Debug::LogError("Sound " + clip->name() + " cannot be played: not a readable Ogg Vorbis stream");
    return nullptr;
  }
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.reader; });
  if (free == voices_.end()) free = voices_.emplace(voices_.end());
  Voice& voice = *free;
  voice = Voice{};
  voice.reader = std::move(reader);
  voice.block.resize(2 * kBlockFrames);
  // Two steps before the first output frame bring the clip's first frame into `previous`.
  voice.phase = 2.0;
  // A 22050 Hz clip in a 44100 Hz mix gives 0.5, so each clip frame spans two output frames.
  voice.step = static_cast<double>(clip->frequency()) / frequency_;
  voice.loop = loop;
  voice.volume = ClampVolume(volume);
  voice.source = source;
  return &voice;
}

SoftwareMixer::Voice* SoftwareMixer::OwnVoice(AudioSourceId source) {
  // Freed voices keep their old source and own values, so the reader must be tested too.
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [source](const Voice& v) { return v.reader && v.own && v.source == source; });
  return it == voices_.end() ? nullptr : &*it;
}

void SoftwareMixer::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                         float volume) {
  // Released first, so the new sound can take the slot, and the old one stops even if the new clip
  // cannot play.
  if (Voice* old = OwnVoice(source)) old->reader.reset();
  if (Voice* voice = Start(source, clip, loop, volume)) voice->own = true;
}

void SoftwareMixer::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume) {
  Start(source, clip, false, volume);
}

void SoftwareMixer::Stop(AudioSourceId source) {
  for (Voice& voice : voices_)
    if (voice.source == source) voice.reader.reset();
}

void SoftwareMixer::SetVolume(AudioSourceId source, float volume) {
  if (Voice* voice = OwnVoice(source)) voice->volume = ClampVolume(volume);
}

bool SoftwareMixer::IsPlaying(AudioSourceId source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [source](const Voice& v) { return v.reader && v.own && v.source == source; });
}

std::size_t SoftwareMixer::ActiveVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.reader != nullptr; }));
}

bool SoftwareMixer::StepFrame(Voice& voice) {
  if (voice.blockNext == voice.blockFrames) {
    voice.blockFrames = voice.reader->Read(voice.block.data(), kBlockFrames);
    // When a loop wraps, previous still takes the clip's last frame, so interpolation runs across
    // the seam. A second empty read ends the voice, so an empty clip cannot loop for ever.
    if (voice.blockFrames == 0 && voice.loop) {
      voice.reader->Rewind();
      voice.blockFrames = voice.reader->Read(voice.block.data(), kBlockFrames);
    }
    voice.blockNext = 0;
    if (voice.blockFrames == 0) return false;
  }
  voice.previous[0] = voice.current[0];
  voice.previous[1] = voice.current[1];
  voice.current[0] = voice.block[2 * voice.blockNext];
  voice.current[1] = voice.block[2 * voice.blockNext + 1];
  ++voice.blockNext;
  return true;
}

void SoftwareMixer::MixVoice(Voice& voice, std::span<float> mix) {
  for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
    // With step 0.5 the phase runs 0, 0.5, then 1.0, which moves one frame on and returns to 0;
    // with step 2 two clip frames pass per output frame.
    for (; voice.phase >= 1.0; voice.phase -= 1.0) {
      if (!StepFrame(voice)) {
        // What was already mixed stays; the rest of the buffer gets nothing from this voice.
        voice.reader.reset();
        return;
      }
    }
    const auto t = static_cast<float>(voice.phase);
    mix[i] += voice.volume * (voice.previous[0] + (voice.current[0] - voice.previous[0]) * t);
    mix[i + 1] += voice.volume * (voice.previous[1] + (voice.current[1] - voice.previous[1]) * t);
    voice.phase += voice.step;
  }
}

void SoftwareMixer::Render(std::span<int16_t> out) {
  mix_.assign(out.size(), 0.0f);
  for (Voice& voice : voices_)
    if (voice.reader) MixVoice(voice, mix_);
  std::transform(mix_.begin(), mix_.end(), out.begin(), ToSample);
}

}  // namespace bw::engine
