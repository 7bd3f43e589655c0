// The settings' key of the state line: the saved switches and language, and
// the settings window's controls while it is open.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/state_controls.h"
#include "engine/ui/button.h"
#include "features/settings_mgr.h"
#include "refdata/language_mgr.h"
#include "ui/setting_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

bool IsOpen(std::string_view name) { return WindowMgr::Instance().IsOpen(name); }

// Null while the window is closed; the open test comes before Instance() is dereferenced.
Json SettingWindowState() {
  if (!IsOpen(WindowMgr::ClassName<SettingWindow>())) return nullptr;
  const SettingWindow& w = *SettingWindow::Instance();
  Json languages = Json::object();
  // JSON object keys must be strings, so the language number is written as text: 10 becomes "10".
  // If two buttons shared a language, the later one's path would replace the earlier.
  for (const SettingWindow::LanguageButton& entry : w.langButtons)
    languages[std::to_string(entry.language)] = PathOf(entry.button);
  return {{"buttons",
           {{"close", PathOf(w.btnClose)},
            {"music", PathOf(w.btnMusic)},
            {"sound", PathOf(w.btnSound)},
            {"vibration", PathOf(w.btnVibration)}}},
          {"languages", languages}};
}

// The switches and language come from the managers, so they are reported with the window open or
// closed; only "window" depends on it.
Json SettingsState() {
  const SettingsMgr& settings = SettingsMgr::Instance();
  return {{"music", settings.OpenMusic()},
          {"sound", settings.OpenSound()},
          {"vibration", settings.OpenVirate()},
          {"language", LanguageMgr::Instance().CurLang()},
          {"window", SettingWindowState()}};
}

}  // namespace

// The lambda captures nothing and looks the managers up on each run, so it holds no pointer that
// could go stale.
void RegisterSettingsCommands(Console& console) {
  console.AddStateWriter([](Json& state) { state["settings"] = SettingsState(); });
}

}  // namespace bw::app
