// The player's saved on/off switches: music, vibration and sound effects, all
// on until turned off. Music and sound reach SoundMgr at start and on every
// change; vibration has nothing to drive on a desktop.
#pragma once

#include <string_view>

#include "core/singleton.h"

namespace bw {

class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  static constexpr std::string_view MUSIC_KEY = "OpenMusic";
  static constexpr std::string_view VIRATE_KEY = "OpenVirate";
  static constexpr std::string_view SOUND_KEY = "OpenSound";

  // Logs a saved switch that is no boolean (it reads as on) and applies music and sound.
  void Init();
  void Clear() {}

  bool OpenMusic() const;
  void SetOpenMusic(bool value);
  bool OpenVirate() const;
  void SetOpenVirate(bool value);
  bool OpenSound() const;
  void SetOpenSound(bool value);

 private:
  friend class Singleton<SettingsMgr>;
  SettingsMgr() = default;

  void ApplyMusic() const;
  void ApplySound() const;
};

}  // namespace bw
