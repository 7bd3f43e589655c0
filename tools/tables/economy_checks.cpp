/*
 * Checks the research, boost and CEO tables for rows that would have no effect, would break their
 * texts or would push a price or time to zero. The rows come from the static cache maps, so these
 * must be filled first; the loaded tables add the set of factory ids that research is compared
 * with. Limits are judged on totals gathered over a whole table, so those tests follow the row
 * loops. Findings go into the shared report and checking carries on after them.
 */
#include <map>

#include "engine/text/format.h"
#include "engine/text/number_text.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"
#include "refdata/ref_upgrade.h"
#include "table_checks.h"

namespace bw::tables {

using engine::Format;

namespace {

// Research ids: 0 for every factory, 99 + f for factory f.
constexpr int32_t kGlobalResearch = 0;
constexpr int32_t kFactoryResearchBase = 99;
// Boosts and gifts read research with factory id 1, the flying bonus with world 100.
constexpr int32_t kFirstFactoryResearch = 100;
// 99 + 100, the research id that results when world 100 is passed in the place of a factory.
constexpr int32_t kFreeCashResearch = 199;
constexpr int32_t kMaxCeoLevel = 5;

// Where a research kind is read, which rows can count at all.
bool ResearchRowCounts(ProfitType type, int32_t worldID) {
  // Kinds not listed here are accepted with any WorldID; whether that id names a real factory is
  // tested separately by CheckResearch.
  switch (type) {
    case ProfitType::AutoCollectTime:
    case ProfitType::BoostTime:
    case ProfitType::GoldProduct:
      return worldID == kGlobalResearch || worldID == kFirstFactoryResearch;
    case ProfitType::FreeCash:
      return worldID == kGlobalResearch || worldID == kFreeCashResearch;
    case ProfitType::ResearchCost:
      // Common prices read rows of (their own WorldID + 99) or 0; only the global row matches.
      return worldID == kGlobalResearch;
    default:
      return true;
  }
}

// One pass tests the rows one by one and gathers two things to be judged afterwards: the factories
// that have common research, and the combined GoldProduct and ResearchCost bonuses with their rows
// at maximum level.
void CheckResearch(const LoadedTables& tables, TableReport& report) {
  std::map<int32_t, int32_t> commonRows;
  float goldProduct = 0;
  float researchCost = 0;
  for (const auto& [key, row] : RefUpgrade::cacheMap) {
    const bool global = row->WorldID == kGlobalResearch;
    // WorldID 102 gives factory 3. The subtraction is done in 64 bits because a WorldID near the
    // lowest int would overflow.
    const int64_t factory = int64_t{row->WorldID} - kFactoryResearchBase;
    if (!global && !tables.factories.contains(static_cast<int32_t>(factory)))
      report.Error("upgrade",
                   Format("research {0}: WorldID {1} is neither 0 nor 99 + a factory id", key, row->WorldID));
    if (row->Name.empty() || row->Desc.empty())
      report.Error("upgrade", Format("research {0} needs a name and a description", key));
    // The set must be exactly {0}: a text without the placeholder would hide the bonus, and a
    // further index such as {1} is refused too.
    if (Placeholders(row->Desc) != std::set<int32_t>{0})
      report.Error("upgrade", Format("research {0}: Desc needs the bonus placeholder {{0}}", key));
    if (row->UpgradeType == UpgradeType::Common) {
      if (global)
        report.Error("upgrade", Format("research {0}: common rows of WorldID 0 are never listed", key));
      else
        ++commonRows[static_cast<int32_t>(factory)];
    }
    // A row that cannot count is reported and, through the else branches, kept out of the sums
    // below, so it cannot trip the limits on the totals.
    if (!ResearchRowCounts(row->ProfitType, row->WorldID))
      report.Error("upgrade", Format("research {0}: a {1} row with WorldID {2} is never counted", key,
                                     EnumName(row->ProfitType), row->WorldID));
    else if (row->ProfitType == ProfitType::GoldProduct)
      goldProduct += row->Profit * static_cast<float>(row->Max);
    else if (row->ProfitType == ProfitType::ResearchCost)
      researchCost += row->Profit * static_cast<float>(row->Max);
  }
  for (int32_t f : tables.factories)
    if (!commonRows.contains(f)) report.Error("upgrade", Format("factory {0} has no common research", f));
  // The chest wait is 180 - 50 x bonus seconds.
  if (goldProduct * 50 >= 180)
    report.Error("upgrade", "GoldProduct research at its maximum leaves no wait between treasure chests");
  // The sum is a share of the price: rows of 0.05 with Max 10 add 0.5 each, so two such rows reach
  // 1 and are refused. In the same way GoldProduct reaches its limit at a sum of 3.6, as 3.6 x 50
  // = 180.
  if (researchCost >= 1) report.Error("upgrade", "ResearchCost research at its maximum makes research free");
}

void CheckBoosts(TableReport& report) {
  // Gathers the kinds that have a row, so that the loop over the enum's names can report those
  // without one.
  std::set<BoostType> types;
  for (const auto& [key, row] : RefBoost::cacheMap) {
    types.insert(row->BoostType);
    std::string_view name = EnumName(row->BoostType);
    float named = 0;
    // The number after the first 'x' in the enum name is the multiplier the row must carry, so a
    // name such as x4 asks for 4. Without an 'x', npos + 1 wraps to 0 and the whole name is
    // parsed.
    engine::TryParseFloat(name.substr(name.find('x') + 1), named);
    if (row->Multiple != named)
      report.Error("boost", Format("boost {0}: a {1} row multiplies by {2}", key, name, row->Multiple));
  }
  for (const auto& [type, name] : EnumNames<BoostType>::kValues)
    if (!types.contains(type))
      report.Error("boost", Format("no {0} row; its timer would multiply by 1", name));
}

// Besides testing the rows, this adds up the worst case for each skill kind: all CEOs at the top
// level together.
void CheckCeos(TableReport& report) {
  if (RefCEO::cacheMap.empty()) report.Error("ceo", "no CEOs");
  int64_t totalWeight = 0;
  std::map<CEOSkillType, float> maxAddition;
  for (const auto& [key, row] : RefCEO::cacheMap) {
    if (row->Name.empty() || row->Icon.empty() || row->Desc.empty())
      report.Error("ceo", Format("CEO {0} needs a name, an icon and a description", key));
    totalWeight += row->Probability;
    int32_t skills = 0;
    for (std::string_view part : SplitList(row->Skills, ',')) {
      int32_t skill = 0;
      if (!engine::TryParseInt32(part, skill) || !RefCEOSkill::cacheMap.Contains(skill)) {
        report.Error("ceo", Format("CEO {0}: skill \"{1}\" is not a ceoskill key", key, part));
      } else {
        ++skills;
        // Not null, since Contains has just accepted the key.
        const RefCEOSkill* s = RefCEOSkill::cacheMap.Find(skill);
        // Negative additions shorten times or lower prices, so they pile up towards -1. With Add
        // -0.125 a skill brings -0.625 at level 5; one CEO with it passes, two reach -1.25 and are
        // reported.
        maxAddition[s->CEOSkillType] += s->Add * kMaxCeoLevel;
      }
    }
    // Counts valid skills only, so a list made up of bad keys gets this error as well as one for
    // each bad key.
    if (skills == 0) report.Error("ceo", Format("CEO {0} has no skill", key));
  }
  // An empty table was reported at the top and is left out here, as its total is 0 too.
  if (!RefCEO::cacheMap.empty() && totalWeight == 0)
    report.Error("ceo", "every Probability is 0; random hires would always take the first CEO");
  for (const auto& [type, sum] : maxAddition)
    if (sum <= -1)
      report.Error("ceoskill",
                   Format("{0} skills of every CEO at level 5 add up to {1}: prices or times would reach 0",
                          EnumName(type), sum));
  for (const auto& [key, row] : RefCEOSkill::cacheMap)
    if (Placeholders(row->Desc) != std::set<int32_t>{0})
      report.Error("ceoskill", Format("skill {0}: Desc needs the value placeholder {{0}}", key));
}

}  // namespace

// The three checks share nothing but the report, so their order decides only the order of the
// messages.
void CheckEconomyTables(const LoadedTables& tables, TableReport& report) {
  CheckResearch(tables, report);
  CheckBoosts(report);
  CheckCeos(report);
}

}  // namespace bw::tables
