#include "platform/sdl/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/debug.h"

namespace bw::platform {

using engine::AudioClip;
using engine::AudioSourceId;
using engine::Debug;

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// PCM clips hold bare samples; the mixer converts from a WAV file, so give it one.
std::vector<uint8_t> WavFile(const AudioClip& clip) {
  const std::vector<uint8_t>& samples = clip.data();
  auto channels = static_cast<uint16_t>(clip.channels());
  auto bits = static_cast<uint16_t>(clip.bitsPerSample());
  auto rate = static_cast<uint32_t>(clip.frequency());
  std::vector<uint8_t> out;
  out.reserve(44 + samples.size());
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, static_cast<uint32_t>(36 + samples.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * bits / 8);
  Put16(out, static_cast<uint16_t>(channels * bits / 8));
  Put16(out, bits);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, static_cast<uint32_t>(samples.size()));
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::LogWarning(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [clip, d] : decoded_)
    if (d.chunk) Mix_FreeChunk(d.chunk);
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return nullptr;
  auto [it, inserted] = decoded_.try_emplace(clip.get());
  if (!inserted) return it->second.chunk;
  it->second.clip = clip;
  std::vector<uint8_t> wav;
  const std::vector<uint8_t>* bytes = &clip->data();
  if (clip->encoding() == engine::AudioEncoding::Pcm) {
    wav = WavFile(*clip);
    bytes = &wav;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  it->second.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!it->second.chunk) Debug::LogError("Sound " + clip->name() + " cannot be played: " + Mix_GetError());
  return it->second.chunk;
}

int MixerAudioBackend::Start(Mix_Chunk* chunk, bool loop, float volume) {
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: double them rather than drop the sound.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return -1;
  Mix_Volume(channel, MixVolume(volume));
  return channel;
}

bool MixerAudioBackend::Owns(int channel, AudioSourceId source, bool own) const {
  return channel >= 0 && static_cast<size_t>(channel) < channels_.size() &&
         channels_[static_cast<size_t>(channel)].source == source &&
         channels_[static_cast<size_t>(channel)].own == own;
}

void MixerAudioBackend::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                             float volume) {
  if (auto it = ownChannel_.find(source); it != ownChannel_.end()) {
    if (Owns(it->second, source, true)) Mix_HaltChannel(it->second);
    ownChannel_.erase(it);
  }
  int channel = Start(Chunk(clip), loop, volume);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)] = {source, true};
  ownChannel_[source] = channel;
}

void MixerAudioBackend::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                    float volume) {
  int channel = Start(Chunk(clip), false, volume);
  if (channel >= 0) channels_[static_cast<size_t>(channel)] = {source, false};
}

void MixerAudioBackend::Stop(AudioSourceId source) {
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].source == source) {
      Mix_HaltChannel(static_cast<int>(i));
      channels_[i] = {};
    }
  ownChannel_.erase(source);
}

void MixerAudioBackend::SetVolume(AudioSourceId source, float volume) {
  if (auto it = ownChannel_.find(source); it != ownChannel_.end() && Owns(it->second, source, true))
    Mix_Volume(it->second, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(AudioSourceId source) const {
  auto it = ownChannel_.find(source);
  return it != ownChannel_.end() && Owns(it->second, source, true) && Mix_Playing(it->second) != 0;
}

}  // namespace bw::platform
