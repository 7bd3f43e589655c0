// What a balance run measures: the game time of each milestone, a sampled time
// series of the player's state, and the stretches in which cash could buy nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bw {
class FloorInfo;
}

namespace bw::balance {

struct Sample {
  double time = 0.0;
  double cash = 0.0;
  double stars = 0.0;
  double diamonds = 0.0;
  // Income per second of the factory on screen, boosts included: what the player earns.
  double income = 0.0;
  int32_t screen = 0;
  std::vector<int32_t> floorsOpen;  // per factory, in table order
  std::vector<int32_t> armLevels;
  std::vector<int32_t> researchLevels;  // per factory, the sum of its own rows' levels
  int32_t epicLevels = 0;
  int32_t ceosHired = 0;
  int32_t ceoLevels = 0;
  int32_t resets = 0;
};

// A stretch in which nothing cash can buy was affordable, cash plus the pile counted
// (once every floor of the game is open at level 25 only arm levels are left; those are not counted).
struct DrySpell {
  double start = 0.0;
  double length = 0.0;
  // The longest build timer (whole duration, seconds) running during the stretch; 0 when none ran.
  double buildTimer = 0.0;
};

class RunRecorder {
 public:
  // Dry stretches starting before this game second are the opening seconds, not pacing.
  static constexpr double kOpeningSeconds = 60.0;
  // A stretch up to this long without a running build still counts as paced: the shortest build is a minute.
  static constexpr double kDryAllowance = 60.0;

  static constexpr double kFirstSampleStep = 10.0;

  // Boot the model first: the milestone list comes from its factories.
  RunRecorder();

  void FloorOpened(const FloorInfo& floor, double now);
  // Records factories that became finished (every floor at 25 with its full resets).
  void CheckFinished(double now);
  // Called after every step of the world with the price of the cheapest thing cash can buy.
  // While an ad plays the player buys nothing by choice; that time ends a dry stretch.
  void Observe(double now, double cheapestCashPrice, bool watchingAd);
  void Finish(double now);

  // Milestone name to game seconds, in the order the summary lists them; unreached ones are absent.
  const std::vector<std::pair<std::string, std::optional<double>>>& Milestones() const { return milestones_; }
  const std::vector<Sample>& Samples() const { return samples_; }
  const std::vector<DrySpell>& DrySpells() const { return drySpells_; }
  // The dry stretch that most exceeds its allowance (the running build timer, at least kDryAllowance).
  std::optional<DrySpell> WorstDrySpell() const;

 private:
  void SetMilestone(const std::string& name, double now);
  void TakeSample(double now);
  static double LongestRunningBuild();
  // Every floor of the game open and at level 25: only arm levels are left, the content is played out.
  static bool AllFloorsAtTop();

  double nextSample_ = 0.0;
  double lastObserved_ = 0.0;
  std::vector<std::pair<std::string, std::optional<double>>> milestones_;
  std::vector<Sample> samples_;
  std::vector<DrySpell> drySpells_;
  std::optional<DrySpell> open_;
};

// The milestone names a run reports, in order: each floor of factory 1, the first
// floor of every factory, and every factory finished.
std::vector<std::string> MilestoneNames();

}  // namespace bw::balance
