/*
 * Passes a switch or a language choice on to its manager and echoes the new value, such as
 * "sound=off". A language is checked for translations before the switch, so one without texts
 * leaves the current language in place.
 */
#include "actions/settings_actions.h"

#include <string>

#include "engine/text/number_text.h"
#include "features/settings_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_language.h"

namespace bw::actions {

ActionResult SetSetting(SettingSwitch which, bool on) {
  SettingsMgr& settings = SettingsMgr::Instance();
  // Starts as an empty text rather than null, because a std::string cannot be built from a null
  // pointer.
  const char* name = "";
  switch (which) {
    case SettingSwitch::Music:
      settings.SetOpenMusic(on);
      name = "music";
      break;
    case SettingSwitch::Sound:
      settings.SetOpenSound(on);
      name = "sound";
      break;
    case SettingSwitch::Vibration:
      settings.SetOpenVirate(on);
      name = "vibration";
      break;
  }
  return Done(0.0, std::string(name) + (on ? "=on" : "=off"));
}

ActionResult ChooseLanguage(int32_t language) {
  if (!RefLanguage::HasTranslations(language))
    return Unavailable("the game has no texts in language " + engine::ToText(language));
  LanguageMgr::Instance().SwitchLanguage(language);
  return Done(0.0, "language=" + engine::ToText(language));
}

}  // namespace bw::actions
