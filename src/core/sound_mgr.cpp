/*
 * Plays music and effects through two audio sources, one looping and one for one-shots, which
 * AwakeSingleton creates as children of this object; the play and volume methods use them
 * unchecked, so it must run first. Both play paths get their clip from LoadOnce, which skips names
 * that failed before. The music clip is set on its source even at volume 0, which lets SetMusicVol
 * start it later.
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

std::shared_ptr<const engine::AudioClip> SoundMgr::LoadOnce(std::string_view name) {
  if (failed_.contains(name)) return nullptr;
  auto clip = LocalAssetMgr::Load_Music(name);
  if (!clip) failed_.emplace(name);
  return clip;
}

void SoundMgr::PlayMusic(std::string_view name) {
  auto clip = LoadOnce(name);
  if (!clip) return;
  bgSource->SetClip(std::move(clip));
  if (bgSource->volume() > 0.0f) bgSource->Play();
}

float SoundMgr::GetMusicLength() const { return bgSource->clip() ? bgSource->clip()->length() : 0.0f; }

void SoundMgr::PlaySound(std::string_view name) {
  if (soundSource->volume() <= 0.0f) return;
  // Real time: under a time scale of 0 game time stands still and would mute a repeat for good.
  const double now = engine::Time::unscaledTime();
  auto it = playRecord.find(name);
  // A dropped request leaves the recorded time alone, so a steady stream still sounds: 10.00
  // plays, 10.06 is dropped, 10.12 plays again.
  if (it != playRecord.end() && now - it->second < playCD) return;
  if (it == playRecord.end())
    playRecord.emplace(std::string(name), now);
  else
    it->second = now;
  // The time is already recorded here, even if the clip then fails to load; recentSounds_ gets
  // only sounds handed to the source.
  auto clip = LoadOnce(name);
  if (!clip) return;
  soundSource->PlayOneShot(std::move(clip));
  if (recentSounds_.size() >= kRecentSounds) recentSounds_.pop_front();
  recentSounds_.push_back({std::string(name), now});
}

void SoundMgr::SetMusicVol(float vol, bool close) {
  bgSource->SetVolume(close ? 0.0f : vol);
  // Switched off, the music stops rather than decode on unheard; switched on, it starts again.
  if (bgSource->volume() <= 0.0f)
    bgSource->Stop();
  else if (bgSource->clip() && !bgSource->isPlaying())
    bgSource->Play();
}

void SoundMgr::SetSoundVo(float vol, bool close) { soundSource->SetVolume(close ? 0.0f : vol); }

}  // namespace bw
