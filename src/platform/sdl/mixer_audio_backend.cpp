/*
 * Plays the engine's sounds by letting SDL's audio thread pull samples from a software mixer. Open
 * starts the device and ties its callback, Mix, to the backend object. The game's calls and Mix
 * share mixer_, so each game call holds a DeviceLock, which keeps the callback out while it
 * changes or reads the mixer.
 */
#include "platform/sdl/mixer_audio_backend.h"

#include <SDL.h>

#include <span>
#include <string>

#include "engine/log/debug.h"

namespace bw::platform {

using engine::AudioClip;
using engine::AudioSourceId;
using engine::Debug;

namespace {

// The mixer's rate; SDL converts to the hardware's when that differs.
constexpr int kFrequency = 44100;

// Holds the device lock for one call.
class DeviceLock {
 public:
  explicit DeviceLock(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  // A copy would unlock the device a second time.
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  uint32_t device_;
};

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(kFrequency));
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &MixerAudioBackend::Mix;
  // The callback keeps this raw pointer. Moving the unique_ptr out of Open leaves the object where
  // it is, so the pointer stays good.
  want.userdata = backend.get();
  // With no obtained spec and no allowed changes, SDL converts as needed and Mix gets exactly the
  // format asked for.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // A device opens paused, so device_ is set before the first callback.
  backend->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Closing ends the callbacks while mixer_ still exists, as members are destroyed after this
  // body.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void MixerAudioBackend::Mix(void* backend, uint8_t* stream, int length) {
  // SDL counts bytes: 1024 stereo frames are 4096 bytes, so 2048 samples.
  std::span<int16_t> out(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / sizeof(int16_t));
  static_cast<MixerAudioBackend*>(backend)->mixer_.Render(out);
}

void MixerAudioBackend::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                             float volume) {
  DeviceLock lock(device_);
  mixer_.Play(source, std::move(clip), loop, volume);
}

void MixerAudioBackend::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                    float volume) {
  DeviceLock lock(device_);
  mixer_.PlayOneShot(source, std::move(clip), volume);
}

void MixerAudioBackend::Stop(AudioSourceId source) {
  DeviceLock lock(device_);
  mixer_.Stop(source);
}

void MixerAudioBackend::SetVolume(AudioSourceId source, float volume) {
  DeviceLock lock(device_);
  mixer_.SetVolume(source, volume);
}

bool MixerAudioBackend::IsPlaying(AudioSourceId source) const {
  DeviceLock lock(device_);
  return mixer_.IsPlaying(source);
}

}  // namespace bw::platform
