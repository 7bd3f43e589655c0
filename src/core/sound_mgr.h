// Music and one-shot sounds from "Sound/". A name plays at most once per
// playCD seconds of real time, so a burst of identical requests makes one sound.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/singleton_mono_behavior.h"

namespace bw::engine {
class AudioSource;
}

namespace bw {

class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
 public:
  // Loads "Sound/" + name and plays it as the looping music.
  void PlayMusic(std::string_view name);
  // Seconds of the current music clip; 0 without one.
  float GetMusicLength() const;
  void PlaySound(std::string_view name);
  // Volume 0 when close, else vol.
  void SetMusicVol(float vol, bool close);
  void SetSoundVo(float vol, bool close);

  engine::AudioSource* bgSource = nullptr;
  engine::AudioSource* soundSource = nullptr;
  // Sound name -> unscaled time it last played.
  std::map<std::string, double, std::less<>> playRecord;
  static constexpr double playCD = 0.1;

 protected:
  void AwakeSingleton() override;
};

}  // namespace bw
