/*
 * Reads and writes the on/off switches straight through the saved preferences and keeps no copy in
 * the object. The music and sound setters save first and apply second, because the Apply methods
 * read the switch back from the save. Init warns about odd values but leaves them stored.
 */
#include "features/settings_mgr.h"

#include <optional>
#include <string>

#include "core/local_save.h"
#include "core/sound_mgr.h"
#include "engine/log/debug.h"
#include "engine/prefs/pref_store.h"
#include "engine/text/number_text.h"

namespace bw {

namespace {

constexpr float kMusicVolume = 1.0f;
constexpr float kSoundVolume = 1.0f;
constexpr bool kDefault = true;

// The saved 1 or 0; nothing for a missing key or any other value.
std::optional<bool> SavedSwitch(std::string_view key) {
  const engine::PrefValue* stored = engine::PrefStore::Current().Find(key);
  const int32_t* value = stored ? std::get_if<int32_t>(stored) : nullptr;
  if (!value || (*value != 0 && *value != 1)) return std::nullopt;
  return *value == 1;
}

bool ReadSwitch(std::string_view key) { return SavedSwitch(key).value_or(kDefault); }

// Quotes a text value, so the log tells the text "1" from the integer 1, which is the only one of
// the two that reads as a switch.
std::string StoredText(const engine::PrefValue& stored) {
  if (const int32_t* i = std::get_if<int32_t>(&stored)) return engine::ToText(*i);
  if (const float* f = std::get_if<float>(&stored)) return engine::ToText(*f);
  return "\"" + std::get<std::string>(stored) + "\"";
}

void WarnIfNoSwitch(std::string_view key) {
  const engine::PrefValue* stored = engine::PrefStore::Current().Find(key);
  // A missing key just means the default, so only a value that is present and fails the 0-or-1
  // test is reported.
  if (!stored || SavedSwitch(key)) return;
  engine::Debug::LogWarning(std::string(key) + " holds " + StoredText(*stored) +
                            ", which is no switch: it reads as on");
}

}  // namespace

void SettingsMgr::Init() {
  for (std::string_view key : {MUSIC_KEY, VIRATE_KEY, SOUND_KEY}) WarnIfNoSwitch(key);
  ApplyMusic();
  ApplySound();
}

bool SettingsMgr::OpenMusic() const { return ReadSwitch(MUSIC_KEY); }

void SettingsMgr::SetOpenMusic(bool value) {
  LocalSave::SetBool(MUSIC_KEY, value);
  ApplyMusic();
}

bool SettingsMgr::OpenVirate() const { return ReadSwitch(VIRATE_KEY); }

void SettingsMgr::SetOpenVirate(bool value) { LocalSave::SetBool(VIRATE_KEY, value); }

bool SettingsMgr::OpenSound() const { return ReadSwitch(SOUND_KEY); }

void SettingsMgr::SetOpenSound(bool value) {
  LocalSave::SetBool(SOUND_KEY, value);
  ApplySound();
}

// The volume is constant; the switch travels only in the second argument, negated, so music that
// is on passes false.
void SettingsMgr::ApplyMusic() const { SoundMgr::Instance().SetMusicVol(kMusicVolume, !OpenMusic()); }

void SettingsMgr::ApplySound() const { SoundMgr::Instance().SetSoundVo(kSoundVolume, !OpenSound()); }

}  // namespace bw
