// Reruns each balance run committed under docs/balance with its own settings and
// fails when a milestone moved by more than a factor of two, so a table change
// that breaks the pacing is noticed. The run stops at twice the last committed
// milestone: a milestone that has not come by then moved too far.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "balance_run.h"
#include "support/game_test.h"

namespace bw::balance {
namespace {

// Below a minute a factor of two says nothing (the first floor opens at second 0).
constexpr double kShortest = 60.0;
constexpr double kFactor = 2.0;

struct Committed {
  BalanceOptions options;
  std::map<std::string, std::optional<double>> milestones;
};

std::optional<Committed> ReadCommitted(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.contains("milestones")) return std::nullopt;
  Committed c;
  c.options.profile = json.value("profile", "") == "idle" ? PlayerProfile::Idle : PlayerProfile::Active;
  c.options.ads = json.value("ads", false);
  c.options.seed = json.value("seed", uint64_t{1});
  c.options.hours = json.value("hours", 24.0);
  // The main screen's rewards the run's player took; a summary from before they were listed took none.
  if (json.contains("rewards") && json["rewards"].is_object())
    for (const auto& [name, tally] : json["rewards"].items()) c.options.rewards.push_back(name);
  c.options.assetsDir = BW_ASSETS_DIR;
  for (const auto& [name, time] : json["milestones"].items())
    c.milestones[name] = time.is_number() ? std::optional<double>(time.get<double>()) : std::nullopt;
  return c;
}

class BalanceRegressionTest : public test::GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BalanceRegressionTest, MilestonesStayWithinAFactorOfTwoOfTheCommittedRun) {
  const std::filesystem::path file =
      std::filesystem::path(BW_SOURCE_DIR) / "docs" / "balance" / GetParam() / "summary.json";
  std::optional<Committed> committed = ReadCommitted(file);
  ASSERT_TRUE(committed) << "no readable summary at " << file;

  double last = 0.0;
  for (const auto& [name, time] : committed->milestones)
    if (time) last = std::max(last, *time);
  BalanceOptions options = committed->options;
  options.hours = std::min(options.hours, std::ceil(kFactor * std::max(last, kShortest) / 3600.0));
  std::optional<RunResult> result = RunBalance(options);
  ASSERT_TRUE(result);

  const double horizon = options.hours * 3600.0;
  const double committedEnd = committed->options.hours * 3600.0;
  for (const auto& [name, now] : result->recorder.Milestones()) {
    auto found = committed->milestones.find(name);
    ASSERT_NE(found, committed->milestones.end()) << name << " is not in the committed summary";
    const std::optional<double>& then = found->second;
    if (!then) {
      // The committed run never reached it in its whole length.
      if (now) {
        EXPECT_GE(kFactor * std::max(*now, kShortest), committedEnd)
            << name << " came at " << *now << " s; the committed run had not reached it after "
            << committedEnd << " s";
      }
      continue;
    }
    const double was = std::max(*then, kShortest);
    if (!now) {
      if (kFactor * was <= horizon) {
        ADD_FAILURE() << name << " not reached in " << horizon << " s, committed at " << *then << " s";
      }
      continue;
    }
    const double is = std::max(*now, kShortest);
    EXPECT_LE(is, kFactor * was) << name << " came at " << *now << " s, committed at " << *then << " s";
    EXPECT_GE(kFactor * is, was) << name << " came at " << *now << " s, committed at " << *then << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(CommittedRuns, BalanceRegressionTest,
                         ::testing::Values("active", "active-ads", "idle", "idle-ads"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace bw::balance
