// Music and one-shot sounds from "Sound/". A name plays at most once per
// playCD seconds of real time, so a burst of identical requests makes one
// sound. A name that fails to load is logged once and then left silent. The
// music plays while its volume is above 0 and stops (freeing its decoder)
// while it is 0; sounds asked for at volume 0 are not played at all.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/singleton_mono_behavior.h"

namespace bw::engine {
class AudioClip;
class AudioSource;
}  // namespace bw::engine

namespace bw {

class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
 public:
  struct PlayedSound {
    std::string name;
    double time;  // unscaled seconds, as playRecord
  };

  // Loads "Sound/" + name as the looping music and plays it unless the music is switched off.
  void PlayMusic(std::string_view name);
  // Seconds of the current music clip; 0 without one.
  float GetMusicLength() const;
  void PlaySound(std::string_view name);
  // Volume 0 when close, else vol.
  void SetMusicVol(float vol, bool close);
  void SetSoundVo(float vol, bool close);
  // The latest sounds played, oldest first (at most kRecentSounds).
  const std::deque<PlayedSound>& RecentSounds() const { return recentSounds_; }

  engine::AudioSource* bgSource = nullptr;
  engine::AudioSource* soundSource = nullptr;
  // Sound name -> unscaled time it last played.
  std::map<std::string, double, std::less<>> playRecord;
  static constexpr double playCD = 0.1;
  static constexpr std::size_t kRecentSounds = 16;

 protected:
  void AwakeSingleton() override;

 private:
  std::shared_ptr<const engine::AudioClip> LoadOnce(std::string_view name);

  // Names whose file was missing or unreadable, logged once already.
  std::set<std::string, std::less<>> failed_;
  std::deque<PlayedSound> recentSounds_;
};

}  // namespace bw
