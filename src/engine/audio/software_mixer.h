// The engine's mixer: sums the playing clips into 16-bit stereo at one output
// rate. The desktop's sound device pulls its mix from here, and a headless run
// or a test renders it into a buffer. Each play takes a voice that reads its
// clip as it goes (Vorbis stays compressed); a source owns the voices it
// started, so it can stop them and ask after its own sound. Clips at another
// rate are resampled linearly; the sum saturates at full scale instead of
// wrapping. Not thread-safe: a caller on two threads locks around every call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_reader.h"

namespace bw::engine {

class SoftwareMixer : public AudioBackend {
 public:
  explicit SoftwareMixer(int frequency);

  void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
  void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  bool IsPlaying(AudioSourceId source) const override;

  // Writes the next out.size() / 2 stereo frames (left, right) of the mix.
  void Render(std::span<int16_t> out);
  // Output frames per second.
  int frequency() const { return frequency_; }
  // Voices sounding now, one-shots included.
  std::size_t ActiveVoices() const;

 private:
  static constexpr std::size_t kBlockFrames = 512;

  struct Voice {
    std::unique_ptr<ClipReader> reader;  // null: free for the next play
    std::vector<float> block;            // frames read ahead from the clip
    std::size_t blockFrames = 0;
    std::size_t blockNext = 0;
    float previous[2] = {0.0f, 0.0f};  // the two clip frames the output lies between
    float current[2] = {0.0f, 0.0f};
    double phase = 0.0;  // clip frames past `previous`; 1 or more: step on
    double step = 1.0;   // clip frames per output frame
    bool loop = false;
    float volume = 0.0f;
    AudioSourceId source = 0;
    bool own = false;  // the source's own sound, not a one-shot
  };

  // The voice the clip plays on, or null (logged once per clip) when it cannot be decoded.
  Voice* Start(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
  Voice* OwnVoice(AudioSourceId source);
  // Moves the voice one clip frame on; false when its clip has ended.
  static bool StepFrame(Voice& voice);
  static void MixVoice(Voice& voice, std::span<float> mix);

  int frequency_;
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  // Clips that could not be decoded, kept so the error is logged once.
  std::unordered_map<const AudioClip*, std::shared_ptr<const AudioClip>> broken_;
};

}  // namespace bw::engine
