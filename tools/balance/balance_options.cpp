/*
 * Reads the arguments once from left to right into a BalanceOptions. The first bad argument ends
 * the pass with an empty result and a message in error. Options may come in any order, so the
 * reward list that depends on the profile is filled in only after the last argument has been read.
 */
#include "balance_options.h"

#include <algorithm>

#include "engine/text/number_text.h"
#include "meta_rewards.h"

namespace bw::balance {

// The defaults, periods and reward names in this text are written by hand. A change to
// BalanceOptions, to the player's periods or to MetaRewardNames has to be repeated here.
const char* BalanceUsage() {
  return "Usage: beltworks-balance [--profile active|idle] [--hours H] [--out DIR] [--ads] [--seed N]\n"
         "                         [--rewards LIST]\n"
         "  --profile P   active: acts every 5 s; idle: acts once every 30 minutes (default active)\n"
         "  --hours H     game hours to simulate (default 24)\n"
         "  --out DIR     writes series.csv, income.svg and summary.json into DIR\n"
         "  --ads         the player watches every rewarded ad it is offered\n"
         "  --seed N      seed of the game's random generator (default 1)\n"
         "  --rewards L   the main screen's rewards the player takes, comma-separated (fly, gift, sign,\n"
         "                spin), or none; default all for the active profile, gift,sign for the idle one\n"
         "  --assets DIR  resource root holding refdata/ (default: the source tree's assets)\n"
         "  --trace       prints every purchase and ad on standard error\n"
         "The one-line JSON summary is always printed on standard output.\n";
}

namespace {

// "none", or names MetaRewardNames lists, each once.
bool ParseRewards(std::string_view list, std::vector<std::string>& rewards, std::string& error) {
  // Clearing first makes a second --rewards replace the earlier list instead of adding to it.
  rewards.clear();
  if (list == "none") return true;
  const std::vector<std::string_view> known = MetaRewardNames();
  // The bound includes list.size() so that an empty last name is still looked at. "fly," gives
  // "fly", then start is 4, equal to the size, and the empty name is refused below; "fly,gift"
  // ends with start at 9, past the size of 8.
  for (size_t start = 0; start <= list.size();) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string name(list.substr(start, comma - start));
    // "none" is not a known name, so it is accepted only alone: "fly,none" fails here.
    if (std::find(known.begin(), known.end(), name) == known.end() ||
        std::find(rewards.begin(), rewards.end(), name) != rewards.end()) {
      std::string names;
      for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
      error = "--rewards takes none or a comma-separated list of " + names + " (each once), got \"" +
              std::string(list) + "\"";
      return false;
    }
    rewards.push_back(name);
    start = comma + 1;
  }
  return true;
}

}  // namespace

// These words must stay the ones --profile accepts.
std::string_view ProfileName(PlayerProfile profile) {
  return profile == PlayerProfile::Active ? "active" : "idle";
}

// A repeated option overwrites the earlier value. --help only sets a flag, so a bad argument after
// it still makes the parse fail.
std::optional<BalanceOptions> ParseBalanceOptions(int argc, char** argv, std::string& error) {
  BalanceOptions o;
  // An empty reward list cannot show that the option was absent, because "--rewards none" leaves
  // it empty too.
  bool rewardsGiven = false;
#ifdef BW_ASSETS_DIR
  o.assetsDir = BW_ASSETS_DIR;
#endif
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string value;
    // Moves i onto the value, so the loop does not read it again as an option. Whatever follows is
    // taken as it stands: "--out --ads" names a directory "--ads" and leaves the ads off.
    auto next = [&]() {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--ads") {
      o.ads = true;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--profile") {
      if (!next()) return std::nullopt;
      if (value == "active")
        o.profile = PlayerProfile::Active;
      else if (value == "idle")
        o.profile = PlayerProfile::Idle;
      else {
        error = "--profile is active or idle, got \"" + value + "\"";
        return std::nullopt;
      }
    } else if (arg == "--hours") {
      if (!next()) return std::nullopt;
      // The test is written as !(hours > 0.0) because every comparison with NaN is false, so a NaN
      // is refused along with zero and negative numbers.
      double hours = 0.0;
      // Ten game years is far past the last milestone and keeps the step count an int.
      if (!engine::TryParseDouble(value, hours) || !(hours > 0.0) || hours > 87600.0) {
        error = "--hours needs a number of hours above 0 and at most 87600, got \"" + value + "\"";
        return std::nullopt;
      }
      o.hours = hours;
    } else if (arg == "--seed") {
      if (!next()) return std::nullopt;
      int64_t seed = 0;
      if (!engine::TryParseInt64(value, seed)) {
        error = "--seed needs a whole number, got \"" + value + "\"";
        return std::nullopt;
      }
      // A negative seed is valid and wraps around: -1 becomes the largest uint64_t.
      o.seed = static_cast<uint64_t>(seed);
    } else if (arg == "--rewards") {
      if (!next()) return std::nullopt;
      rewardsGiven = true;
      if (!ParseRewards(value, o.rewards, error)) return std::nullopt;
    } else if (arg == "--out") {
      if (!next()) return std::nullopt;
      o.outDir = value;
    } else if (arg == "--assets") {
      if (!next()) return std::nullopt;
      o.assetsDir = value;
    } else {
      error = "unknown argument \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
  }
  // The idle player is seldom there in the 30 s a bonus hovers, and does not sit spinning the wheel.
  if (!rewardsGiven)
    o.rewards = o.profile == PlayerProfile::Active ? std::vector<std::string>{"fly", "gift", "sign", "spin"}
                                                   : std::vector<std::string>{"gift", "sign"};
  return o;
}

}  // namespace bw::balance
