/*
 * Plays looping music and overlapping one-shot sounds through two separate audio sources, so their
 * volumes are set independently. AwakeSingleton must have run before the other methods, which use
 * the sources unchecked.
 */
#include "core/sound_mgr.h"

#include "core/local_asset_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"

namespace bw {

void SoundMgr::AwakeSingleton() {
  bgSource = engine::GameObject::Create("musicBg", &transform())->AddComponent<engine::AudioSource>();
  bgSource->SetLoop(true);
  soundSource = engine::GameObject::Create("soundGo", &transform())->AddComponent<engine::AudioSource>();
}

void SoundMgr::PlayMusic(std::string_view name) {
  auto clip = LocalAssetMgr::Load_Music(name);
  // Without a clip, the current music plays on.
  if (!clip) return;
  bgSource->SetClip(std::move(clip));
  bgSource->Play();
}

float SoundMgr::GetMusicLength() const { return bgSource->clip() ? bgSource->clip()->length() : 0.0f; }

void SoundMgr::PlaySound(std::string_view name) {
  // Real time: under a time scale of 0 game time stands still and would mute a repeat for good.
  const double now = engine::Time::unscaledTime();
  auto it = playRecord.find(name);
  // A refused request leaves the record alone: after a play at 5.00, 5.05 is dropped but 5.12
  // plays.
  if (it != playRecord.end() && now - it->second < playCD) return;
  if (it == playRecord.end())
    playRecord.emplace(std::string(name), now);
  else
    it->second = now;
  // The time is already recorded, so a name without a clip also waits out playCD before the next
  // load.
  if (auto clip = LocalAssetMgr::Load_Music(name)) soundSource->PlayOneShot(std::move(clip));
}

void SoundMgr::SetMusicVol(float vol, bool close) { bgSource->SetVolume(close ? 0.0f : vol); }

void SoundMgr::SetSoundVo(float vol, bool close) { soundSource->SetVolume(close ? 0.0f : vol); }

}  // namespace bw
