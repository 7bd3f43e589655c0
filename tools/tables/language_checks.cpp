/*
 * Checks that translations are complete and that shown texts can be looked up. The first pass goes
 * through the loaded language rows column by column, comparing each cell with the row's key, which
 * is itself the source text. The second gathers texts from the other tables and a fixed list, then
 * looks each one up as a key. Both read the static cacheMaps, so the tables must be loaded
 * beforehand. Findings go to the report and don't stop the run.
 */
#include <map>
#include <vector>

#include "engine/text/format.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"
#include "refdata/ref_language.h"
#include "refdata/ref_mission.h"
#include "refdata/ref_shop.h"
#include "refdata/ref_tip_gift.h"
#include "refdata/ref_tip_guide.h"
#include "refdata/ref_upgrade.h"
#include "refdata/ref_world.h"
#include "table_checks.h"

namespace bw::tables {

using engine::Format;

namespace {

struct LanguageColumn {
  std::string_view name;
  // A pointer to member lets the same loops read whichever column is being checked.
  std::string RefLanguage::*cell;
  // The languages the game ships translated: every row needs them.
  bool required;
};

// Only columns listed here are checked. A language marked false is left alone while all its cells
// are empty.
constexpr LanguageColumn kColumns[] = {
    {"DE", &RefLanguage::DE, true},  {"ES", &RefLanguage::ES, true},  {"FR", &RefLanguage::FR, true},
    {"PT", &RefLanguage::PT, true},  {"CN", &RefLanguage::CN, false}, {"ZH_TW", &RefLanguage::ZH_TW, false},
    {"ID", &RefLanguage::ID, false}, {"IT", &RefLanguage::IT, false}, {"JA", &RefLanguage::JA, false},
    {"KO", &RefLanguage::KO, false}, {"RU", &RefLanguage::RU, false}, {"TH", &RefLanguage::TH, false},
    {"TR", &RefLanguage::TR, false}, {"VI", &RefLanguage::VI, false},
};

// The fixed texts the game's own code shows: toasts, labels and formats.
constexpr std::string_view kProgramTexts[] = {
    "Not much cash",
    "Not much diamonds",
    "No Ad Ready!",
    "Free",
    "Max",
    "Lv{0}",
    "Lv {0}",
    "LV {0}",
    "level+{0}",
    "level+1",
    "Stage {0}",
    "Stage {0} - MAX",
    "Reward: Goods profit X{0}",
    "Play for {0}m",
    "Earn {0} cash",
    "Spend {0} cash",
    "RANDOM GIFT",
    "Great, we got a treasure chest. You can get a lot of money by selling it!",
    "GO",
    "OK",
    "Free Cash",
    "BOOST",
    "SPEED UP YOUR PRODUCTION FOR 5 MIN!",
    "Auto Collect",
    "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!",
    "Get {0} Cash!",
    "Get {0} Boost!",
    "min",
    "Day {0}",
    "Hint",
    "Close",
    "Stay until the end to earn your reward.",
    "Your cash piles up in the coin pile until you collect it. Drop by often!",
    "Every floor earns cash for each product it works. Open the next floor as soon as you can!",
    "A faster robotic arm puts more products on the belt, and every floor earns more.",
    "A boost makes your factory work faster for a while. Keep one running!",
    "A floor at level 25 can be reset: it starts again at level 1 with four times the profit, for good."};

// The texts the other tables and the game's code hand to the screen, with where each comes from.
std::vector<std::pair<std::string, std::string>> ShownTexts(const LoadedTables& tables) {
  std::vector<std::pair<std::string, std::string>> texts;
  // Dropping empty texts here means an optional cell, or the empty part after a trailing ';' in a
  // list, doesn't demand a translation row.
  auto add = [&](const std::string& text, std::string_view from) {
    if (!text.empty()) texts.emplace_back(text, std::string(from));
  };
  for (const auto& entry : RefWorld::cacheMap) add(entry.row->WorldName, "world MapName");
  // This table is read from its parsed text cells, where a column may be absent, hence the find
  // before each use. Products holds several names in one cell, and each needs its own row.
  for (const ParsedRow& row : tables.Parsed("map")) {
    if (auto it = row.cells.find("Name"); it != row.cells.end()) add(it->second, "map Name");
    if (auto it = row.cells.find("Products"); it != row.cells.end())
      for (std::string_view name : SplitList(it->second, ';')) add(std::string(name), "map Products");
  }
  for (const auto& text : kProgramTexts) add(std::string(text), "shown by the game");
  for (const auto& entry : RefCEO::cacheMap) {
    add(entry.row->Name, "ceo Name");
    add(entry.row->Desc, "ceo Desc");
    add(entry.row->BuildingName, "ceo BuildingName");
  }
  for (const auto& entry : RefCEOSkill::cacheMap) add(entry.row->Desc, "ceoskill Desc");
  for (const auto& entry : RefShop::cacheMap) add(entry.row->Desc, "shop Desc");
  for (const auto& entry : RefMission::cacheMap) add(entry.row->Desc, "mission Desc");
  for (const auto& entry : RefAchievement::cacheMap) add(entry.row->Desc, "achievement Desc");
  for (const auto& entry : RefTipGift::cacheMap) add(entry.row->Desc, "tipgift Desc");
  for (const auto& entry : RefTipGuide::cacheMap) add(entry.row->Desc, "tipguide Desc");
  for (const auto& entry : RefUpgrade::cacheMap) {
    add(entry.row->Name, "upgrade Name");
    add(entry.row->Desc, "upgrade Desc");
  }
  return texts;
}

}  // namespace

void CheckLanguageTable(const LoadedTables& tables, TableReport& report) {
  // The keys are views of the string literals in kColumns, so they stay valid for the whole call.
  std::map<std::string_view, int32_t> filled;
  for (const auto& [key, row] : RefLanguage::cacheMap)
    for (const LanguageColumn& column : kColumns)
      if (!(row.get()->*column.cell).empty()) ++filled[column.name];
  const auto rows = static_cast<int32_t>(RefLanguage::cacheMap.size());
  // With 200 rows, an optional language with no filled cell is skipped, but one with a single
  // filled cell gets 199 errors.
  for (const LanguageColumn& column : kColumns) {
    // A language that has started must be complete; the shipped ones must be there.
    if (!column.required && filled[column.name] == 0) continue;
    for (const auto& [key, row] : RefLanguage::cacheMap) {
      const std::string& text = row.get()->*column.cell;
      // Placeholders are compared as sets, so a translation may reorder or repeat them. For the
      // key "Lv {0}", a text without {0} is an error. An empty cell is reported only as missing.
      if (text.empty())
        report.Error("language", Format("\"{0}\" has no {1} translation", key, column.name));
      else if (Placeholders(text) != Placeholders(key))
        report.Error("language",
                     Format("\"{0}\": the {1} text \"{2}\" has other placeholders", key, column.name, text));
    }
  }
  // Without rows the loop above finds nothing to report, even for required languages.
  if (rows == 0) report.Error("language", "no translations");
  // The lookup takes the text as it stands: "Lv{0}", "Lv {0}" and "LV {0}" are separate keys. A
  // missing text used in two places is reported for each.
  for (const auto& [text, from] : ShownTexts(tables))
    if (!RefLanguage::cacheMap.Contains(text))
      report.Error("language", Format("no translation row for \"{0}\" ({1})", text, from));
}

}  // namespace bw::tables
