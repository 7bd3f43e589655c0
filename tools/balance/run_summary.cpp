/*
 * Flattens a run's result into one JSON object. The ordered JSON type keeps keys in the order they
 * are inserted, so the milestones stay in the recorder's order. Unreached milestones and missing
 * dry stretches are written as null, while the final figures are left out altogether when there
 * are no samples.
 */
#include "run_summary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bw::balance {

namespace {

// The excess is negative for a stretch within its allowance: 90 s during a 300 s build gives -210.
nlohmann::ordered_json SpellJson(const DrySpell& spell) {
  return {{"start", spell.start},
          {"length", spell.length},
          {"buildTimer", spell.buildTimer},
          {"excess", spell.length - std::max(spell.buildTimer, RunRecorder::kDryAllowance)}};
}

}  // namespace

std::string SummaryJson(const RunResult& result) {
  const RunRecorder& recorder = result.recorder;
  // Starting from an explicit object writes {} when there are no entries; a default-constructed
  // value would be written as null.
  nlohmann::ordered_json milestones = nlohmann::ordered_json::object();
  for (const auto& [name, time] : recorder.Milestones())
    milestones[name] = time ? nlohmann::ordered_json(*time) : nlohmann::ordered_json(nullptr);

  nlohmann::ordered_json summary;
  summary["profile"] = std::string(ProfileName(result.options.profile));
  summary["ads"] = result.options.ads;
  summary["seed"] = result.options.seed;
  summary["hours"] = result.options.hours;
  summary["milestones"] = milestones;
  const std::vector<DrySpell>& spells = recorder.DrySpells();
  // Picks by plain length, so it can differ from the worst stretch, which is judged by length
  // beyond the allowance. An empty list yields end(), which must not be dereferenced.
  auto longest = std::max_element(spells.begin(), spells.end(),
                                  [](const DrySpell& a, const DrySpell& b) { return a.length < b.length; });
  summary["longestDrySpell"] =
      longest == spells.end() ? nlohmann::ordered_json(nullptr) : SpellJson(*longest);
  std::optional<DrySpell> worst = recorder.WorstDrySpell();
  summary["worstDrySpell"] = worst ? SpellJson(*worst) : nlohmann::ordered_json(nullptr);
  // The same bound as in SpellJson, compared strictly: a 60 s stretch without a build is not
  // counted, one of 61 s is.
  summary["drySpellsOverAllowance"] = std::count_if(spells.begin(), spells.end(), [](const DrySpell& s) {
    return s.length > std::max(s.buildTimer, RunRecorder::kDryAllowance);
  });
  summary["diamondsEarned"] = result.diamondsEarned;
  // The rate is taken over the hours set in the options; zero hours gives 0 instead of a division
  // by zero.
  summary["diamondsPerHour"] =
      result.options.hours > 0.0 ? result.diamondsEarned / result.options.hours : 0.0;
  const Player::DiamondUse& use = result.diamonds;
  summary["missionsCollected"] = use.missions;
  summary["diamondsSpent"] = {{"ceoHires", use.ceoHires},
                              {"ceoLevels", use.ceoLevels},
                              {"epicLevels", use.epicLevels},
                              {"skips", use.skips},
                              {"boosts", use.boosts}};
  nlohmann::ordered_json rewards = nlohmann::ordered_json::object();
  for (const auto& [name, tally] : result.rewards)
    rewards[name] = {{"offered", tally.offered},
                     {"taken", tally.taken},
                     {"cash", tally.cash},
                     {"diamonds", tally.diamonds},
                     {"boosts", tally.boosts}};
  summary["rewards"] = rewards;
  summary["adsWatched"] = result.adsWatched;
  summary["purchases"] = result.purchases;
  summary["packedProducts"] = result.packedProducts;
  // back() needs at least one sample. Readers of the summary must expect these three keys to be
  // absent.
  if (!recorder.Samples().empty()) {
    const Sample& last = recorder.Samples().back();
    summary["finalIncome"] = last.income;
    summary["finalStars"] = last.stars;
    summary["finalResets"] = last.resets;
  }
  return summary.dump();
}

}  // namespace bw::balance
