#include "platform/sdl/mixer_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/debug.h"
#include "platform/sdl/vorbis_file.h"

namespace bw::platform {

using engine::AudioClip;
using engine::AudioSourceId;
using engine::Debug;

namespace {

constexpr int kFrequency = 44100;

int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME + 0.5f);
}

// Interleaved samples in any of SDL's formats, as 16-bit stereo at `rate`; null
// with the reason in `error`.
std::shared_ptr<std::vector<int16_t>> Convert(SDL_AudioFormat format, int channels, int frequency,
                                              const void* data, size_t bytes, int rate, std::string& error) {
  // No samples, as from a stream cut short inside its first audio page: a silent clip.
  if (bytes == 0) return std::make_shared<std::vector<int16_t>>();
  SDL_AudioStream* stream =
      SDL_NewAudioStream(format, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS, 2, rate);
  if (!stream) {
    error = SDL_GetError();
    return nullptr;
  }
  auto samples = std::make_shared<std::vector<int16_t>>();
  // A put of a whole staging packet or more bypasses SDL's staging buffer, and
  // a flush with nothing staged keeps back the resampler's tail (1024 frames
  // at 44100 Hz); putting the last frame on its own leaves it staged, so the
  // flush pushes everything out.
  const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  const size_t head = bytes > frame ? bytes - frame : 0;
  const auto* in = static_cast<const uint8_t*>(data);
  bool ok = SDL_AudioStreamPut(stream, in, static_cast<int>(head)) == 0 &&
            SDL_AudioStreamPut(stream, in + head, static_cast<int>(bytes - head)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    samples->resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
    int got =
        SDL_AudioStreamGet(stream, samples->data(), static_cast<int>(samples->size() * sizeof(int16_t)));
    ok = got >= 0;
    if (ok) samples->resize(static_cast<size_t>(got) / sizeof(int16_t));
  }
  if (!ok) error = SDL_GetError();
  SDL_FreeAudioStream(stream);
  return ok ? samples : nullptr;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(0, kFrequency));
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &MixerAudioBackend::Mix;
  want.userdata = backend.get();
  SDL_AudioSpec got{};
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  backend->device_ = device;
  backend->frequency_ = got.freq;
  backend->voices_.resize(kChannels);
  SDL_PauseAudioDevice(device, 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void MixerAudioBackend::Mix(void* backend, uint8_t* stream, int length) {
  SDL_memset(stream, 0, static_cast<size_t>(length));
  for (Voice& voice : static_cast<MixerAudioBackend*>(backend)->voices_) {
    uint8_t* out = stream;
    size_t left = static_cast<size_t>(length) / sizeof(int16_t);
    while (voice.samples && left > 0) {
      const Samples& samples = *voice.samples;
      size_t count = std::min(samples.size() - voice.position, left);
      SDL_MixAudioFormat(out, reinterpret_cast<const uint8_t*>(samples.data() + voice.position), AUDIO_S16SYS,
                         static_cast<Uint32>(count * sizeof(int16_t)), voice.volume);
      voice.position += count;
      out += count * sizeof(int16_t);
      left -= count;
      if (voice.position < samples.size()) continue;
      voice.position = 0;
      if (!voice.loop || samples.empty()) voice.samples = nullptr;
    }
  }
}

std::shared_ptr<const MixerAudioBackend::Samples> MixerAudioBackend::Decode(
    const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return nullptr;
  auto [it, inserted] = decoded_.try_emplace(clip.get());
  if (!inserted) return it->second.samples;
  it->second.clip = clip;
  const std::vector<uint8_t>& bytes = clip->data();
  std::string error;
  if (clip->encoding() == engine::AudioEncoding::Pcm) {
    it->second.samples = Convert(clip->bitsPerSample() == 8 ? AUDIO_U8 : AUDIO_S16LSB, clip->channels(),
                                 clip->frequency(), bytes.data(), bytes.size(), frequency_, error);
  } else {
    std::optional<VorbisPcm> pcm = DecodeVorbis(bytes);
    if (!pcm)
      error = "not a readable Ogg Vorbis stream";
    else
      it->second.samples = Convert(AUDIO_S16LSB, pcm->channels, pcm->rate, pcm->samples.data(),
                                   pcm->samples.size() * sizeof(int16_t), frequency_, error);
  }
  if (!it->second.samples) Debug::LogError("Sound " + clip->name() + " cannot be played: " + error);
  return it->second.samples;
}

int MixerAudioBackend::Start(std::shared_ptr<const Samples> samples, bool loop, float volume) {
  if (!samples) return -1;
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.samples; });
  if (free == voices_.end()) {
    // Every voice busy: double them rather than drop the sound.
    size_t busy = voices_.size();
    voices_.resize(std::max<size_t>(busy * 2, 1));
    free = voices_.begin() + static_cast<std::ptrdiff_t>(busy);
  }
  *free = {std::move(samples), 0, loop, MixVolume(volume), 0, false};
  return static_cast<int>(free - voices_.begin());
}

bool MixerAudioBackend::Owns(int voice, AudioSourceId source, bool own) const {
  return voice >= 0 && static_cast<size_t>(voice) < voices_.size() &&
         voices_[static_cast<size_t>(voice)].source == source &&
         voices_[static_cast<size_t>(voice)].own == own;
}

void MixerAudioBackend::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                             float volume) {
  std::shared_ptr<const Samples> samples = Decode(clip);
  SDL_LockAudioDevice(device_);
  if (auto it = ownVoice_.find(source); it != ownVoice_.end()) {
    if (Owns(it->second, source, true)) voices_[static_cast<size_t>(it->second)].samples = nullptr;
    ownVoice_.erase(it);
  }
  int voice = Start(std::move(samples), loop, volume);
  if (voice >= 0) {
    voices_[static_cast<size_t>(voice)].source = source;
    voices_[static_cast<size_t>(voice)].own = true;
    ownVoice_[source] = voice;
  }
  SDL_UnlockAudioDevice(device_);
}

void MixerAudioBackend::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                    float volume) {
  std::shared_ptr<const Samples> samples = Decode(clip);
  SDL_LockAudioDevice(device_);
  int voice = Start(std::move(samples), false, volume);
  if (voice >= 0) voices_[static_cast<size_t>(voice)].source = source;
  SDL_UnlockAudioDevice(device_);
}

void MixerAudioBackend::Stop(AudioSourceId source) {
  SDL_LockAudioDevice(device_);
  for (Voice& voice : voices_)
    if (voice.source == source) voice = {};
  ownVoice_.erase(source);
  SDL_UnlockAudioDevice(device_);
}

void MixerAudioBackend::SetVolume(AudioSourceId source, float volume) {
  SDL_LockAudioDevice(device_);
  if (auto it = ownVoice_.find(source); it != ownVoice_.end() && Owns(it->second, source, true))
    voices_[static_cast<size_t>(it->second)].volume = MixVolume(volume);
  SDL_UnlockAudioDevice(device_);
}

bool MixerAudioBackend::IsPlaying(AudioSourceId source) const {
  SDL_LockAudioDevice(device_);
  auto it = ownVoice_.find(source);
  bool playing = it != ownVoice_.end() && Owns(it->second, source, true) &&
                 voices_[static_cast<size_t>(it->second)].samples != nullptr;
  SDL_UnlockAudioDevice(device_);
  return playing;
}

double MixerAudioBackend::DecodedSeconds(const std::shared_ptr<const AudioClip>& clip) {
  std::shared_ptr<const Samples> samples = Decode(clip);
  return samples ? static_cast<double>(samples->size() / 2) / frequency_ : 0.0;
}

}  // namespace bw::platform
