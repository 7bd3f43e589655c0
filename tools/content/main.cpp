// beltworks-content ASSETS_DIR OUT_DIR: writes the factory content generated
// from the hand-written resource root ASSETS_DIR below OUT_DIR. Run by the build
// into its own tree; files whose text did not change are left as they are, so
// the content only moves when this generator or the factory table changes.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "achievement_window_template.h"
#include "anim_controllers.h"
#include "announcement_sprites.h"
#include "ceo_sprites.h"
#include "ceo_window_template.h"
#include "factory_templates.h"
#include "main_window_template.h"
#include "materials.h"
#include "mission_sprites.h"
#include "mission_window_template.h"
#include "offline_window_template.h"
#include "prop_templates.h"
#include "rate_window_template.h"
#include "research_window_template.h"
#include "reset_window_template.h"
#include "setting_icons.h"
#include "setting_window_template.h"
#include "shop_window_template.h"
#include "sign_window_template.h"
#include "spin_sprites.h"
#include "spin_window_template.h"
#include "themes.h"
#include "ui_sprites.h"

// Reads the factory table first, because the templates and some sprites depend on it, then passes
// the generated content through one Writer that keeps the tallies for the closing summary. A
// problem reported along the way does not stop the run: results are held and turned into the exit
// code at the end. The code is 2 for wrong usage, 1 for an empty table or a failed step, and 0
// otherwise.
int main(int argc, char** argv) {
  // argc counts the program's own name, so 3 means exactly two arguments.
  if (argc != 3) {
    std::cerr << "usage: beltworks-content ASSETS_DIR OUT_DIR\n";
    return 2;
  }
  std::filesystem::path assets = argv[1];
  std::vector<content::Theme> themes = content::ReadThemes(assets / "refdata" / "map.txt");
  // Leaves before the writer exists, so an empty table writes no content.
  if (themes.empty()) return 1;
  int factoryCount = 0;
  // Takes the highest index, not the number of rows: indices 1, 2 and 5 give 5.
  for (const content::Theme& t : themes) factoryCount = std::max(factoryCount, t.index);

  content::Writer writer(argv[2]);
  std::vector<std::pair<std::string, content::Json>> templates = content::PropTemplates(factoryCount);
  // Must run before the loop that writes this same list. A false result is kept for the exit code,
  // so the files are still written.
  bool onSplines = content::FactoryTemplates(themes, templates);
  // The generator is the readable source; the templates are kept small for the game to read.
  writer.SetCompact(true);
  // These keys are relative to Prefab and lack the extension, while the path lists further down
  // bring their own folder.
  for (const auto& [path, json] : templates) writer.Write("Prefab/" + path + ".json", json);
  writer.Write("ui/Win_MainWindow.json", content::MainWindowTemplate());
  writer.Write("ui/Win_ResearchWindow.json", content::ResearchWindowTemplate());
  writer.Write("ui/Prefab/UpgradeCell.json", content::UpgradeCellTemplate());
  writer.Write("ui/Win_ResetWindow.json", content::ResetWindowTemplate());
  writer.Write("ui/Win_CEOWindow.json", content::CEOWindowTemplate());
  writer.Write("ui/Prefab/CEOView.json", content::CEOViewTemplate());
  for (const auto& [path, json] : content::ShopWindowTemplates()) writer.Write(path + ".json", json);
  writer.Write("ui/Win_MissionWindow.json", content::MissionWindowTemplate());
  writer.Write("ui/Prefab/MissionView.json", content::MissionViewTemplate());
  writer.Write("ui/Win_AchievementWindow.json", content::AchievementWindowTemplate());
  writer.Write("ui/Prefab/AchievementCell.json", content::AchievementCellTemplate());
  writer.Write("ui/Win_OfflineWindow.json", content::OfflineWindowTemplate());
  for (const auto& [path, json] : content::SettingWindowTemplates()) writer.Write(path + ".json", json);
  for (const auto& [path, json] : content::RateAndPlainWindowTemplates()) writer.Write(path + ".json", json);
  writer.Write("ui/Win_SpinWindow.json", content::SpinWindowTemplate());
  writer.Write("ui/Win_SignWindow.json", content::SignWindowTemplate());
  writer.Write("ui/Prefab/SignDay.json", content::SignDayTemplate());
  // The setting lasts until it is changed, so moving a Write across this line changes that file's
  // layout.
  writer.SetCompact(false);
  for (const auto& [path, json] : content::AnimControllers()) writer.Write(path + ".json", json);
  // Uninitialised until BeltSectionLengths fills it, so that call has to come before
  // WriteMaterials.
  double lengths[3];
  content::BeltSectionLengths(lengths);
  content::WriteMaterials(writer, lengths);
  content::WriteBeltTexture(writer);
  content::WriteAnnouncementSprites(writer, factoryCount);
  content::WriteCeoSprites(writer);
  content::WriteMissionSprites(writer);
  content::WriteSettingIcons(writer);
  content::WriteSpinSprites(writer);
  bool sprites = content::WriteUiSprites(writer, assets / "Fonts" / "DejaVuSans.ttf");

  std::cout << "beltworks-content: " << writer.written() << " written, " << writer.unchanged()
            << " unchanged\n";
  // The conditional binds looser than ||, so any one of the three failures gives 1.
  return writer.failed() || !onSplines || !sprites ? 1 : 0;
}
