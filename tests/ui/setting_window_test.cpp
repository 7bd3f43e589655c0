// The settings window over the real game: opened by the currency bar's gear,
// its switches driving the saved settings, and its language buttons changing
// every text on screen at once.
#include "ui/setting_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "core/util.h"
#include "engine/ui/text.h"
#include "features/settings_mgr.h"
#include "refdata/language_mgr.h"
#include "scene/scene_game.h"
#include "ui/main_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

constexpr const char* kGear = "Win_TopDataWindow/Root/up/btnSetting";
constexpr const char* kWindow = "Win_SettingWindow/Root/BG/";

class SettingWindowTest : public SceneGame {
 protected:
  // The guide is skipped before any tap, so the tests meet the main screen without it.
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterSettingsCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("SettingWindow"); }
  void Open() {
    ASSERT_EQ(Run(std::string("tap ") + kGear), "ok\n");
    Frames(2);
    ASSERT_TRUE(IsOpen());
  }
  // The control's path starts below Root/BG/, which is already part of kWindow.
  std::string Tap(const std::string& control) { return Run(std::string("tap ") + kWindow + control); }
  static std::string TextAt(const std::string& path) {
    const auto* text = Util::GetChildControl<engine::Text>(&SettingWindow::Instance()->gameObject(), path);
    return text ? text->text() : "<none>";
  }
};

TEST_F(SettingWindowTest, TheGearOpensItAndItsCrossClosesIt) {
  Open();
  EXPECT_EQ(Tap("btnClose"), "ok\n");
  Frames(30);
  EXPECT_FALSE(IsOpen());
}

TEST_F(SettingWindowTest, EachSwitchTurnsItsSettingOffAndOnAndShowsIt) {
  Open();
  struct Case {
    const char* row;
    const char* key;
  } cases[] = {{"Music", "music"}, {"Sound", "sound"}, {"Vibration", "vibration"}};
  // Assumes that all three settings start switched on: the first tap must give false and "Off",
  // the second true and "On". Saved value and label are checked after each tap, so neither can
  // change without the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string button = std::string(c.row) + "/btnSwitch";
    EXPECT_EQ(Tap(button), "ok\n");
    EXPECT_EQ(State()["settings"][c.key], false);
    EXPECT_EQ(TextAt("Root/BG/" + button + "/txtState"), "Off");
    EXPECT_EQ(Tap(button), "ok\n");
    EXPECT_EQ(State()["settings"][c.key], true);
    EXPECT_EQ(TextAt("Root/BG/" + button + "/txtState"), "On");
  }
}

TEST_F(SettingWindowTest, TheLanguagesWithTextsAreOfferedAndAChoiceChangesTheWholeScreen) {
  Open();
  nlohmann::json languages = State()["settings"]["window"]["languages"];
  std::vector<std::string> offered;
  // The JSON object yields its keys sorted as strings, so the expected list must be in string
  // order too. With ids of two digits that is also the numeric order; an id such as 9 would come
  // last.
  for (const auto& [language, path] : languages.items()) offered.push_back(language);
  EXPECT_EQ(offered, (std::vector<std::string>{"10", "14", "15", "28", "34"}))
      << "English, German, Spanish, French and Portuguese have texts";

  // Id 15 selects the German texts, and the path to tap is taken from the reported state, not
  // written out here.
  EXPECT_EQ(Run("tap " + languages["15"].get<std::string>()), "ok\n");
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 15);
  EXPECT_EQ(TextAt("Root/BG/imgBG/imgBanner/txtTitle"), "Einstellungen");
  EXPECT_EQ(TextAt("Root/BG/Music/btnSwitch/txtState"), "An");
  // The main window was opened before the choice and is not reopened, so its label shows that
  // texts already on screen change too.
  MainWindow& main = *MainWindow::Instance();
  EXPECT_EQ(Util::GetChildControl<engine::Text>(&main.gameObject(), "Root/BG/btnCollect/txtCollect")->text(),
            "Einsammeln");
  // The manager's current language was checked above; this checks the value among the reported
  // settings.
  EXPECT_EQ(State()["settings"]["language"], 15);
}

}  // namespace
}  // namespace bw::test
