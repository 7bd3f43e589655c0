/*
 * Reads argv once from left to right over the defaults of BalanceOptions, so a repeated option
 * keeps its last value. The first bad argument ends the parse with nullopt and a message in error.
 * Directories are taken as given and not looked at here.
 */
#include "balance_options.h"

#include "engine/text/number_text.h"

namespace bw::balance {

// The defaults quoted in this text are written by hand and repeat those of BalanceOptions, so
// change both together.
const char* BalanceUsage() {
  return "Usage: beltworks-balance [--profile active|idle] [--hours H] [--out DIR] [--ads] [--seed N]\n"
         "  --profile P   active: acts every 5 s; idle: acts once every 30 minutes (default active)\n"
         "  --hours H     game hours to simulate (default 24)\n"
         "  --out DIR     writes series.csv, income.svg and summary.json into DIR\n"
         "  --ads         the player watches every rewarded ad it is offered\n"
         "  --seed N      seed of the game's random generator (default 1)\n"
         "  --assets DIR  resource root holding refdata/ (default: the source tree's assets)\n"
         "  --trace       prints every purchase and ad on standard error\n"
         "The one-line JSON summary is always printed on standard output.\n";
}

std::string_view ProfileName(PlayerProfile profile) {
  return profile == PlayerProfile::Active ? "active" : "idle";
}

std::optional<BalanceOptions> ParseBalanceOptions(int argc, char** argv, std::string& error) {
  BalanceOptions o;
#ifdef BW_ASSETS_DIR
  // Set before the loop so that --assets can replace it.
  o.assetsDir = BW_ASSETS_DIR;
#endif
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string value;
    // Moves i onto the value, so the loop's own ++i steps past it. Whatever follows is taken: in
    // "--out --ads" the directory is "--ads" and ads stay off.
    auto next = [&]() {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad argument after --help still gives an error.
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
      // Written as !(hours > 0.0), the test below also turns away NaN, which hours <= 0.0 would
      // let through.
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
      // A negative seed wraps: -1 becomes 18446744073709551615, and the chart's title casts it
      // back to -1.
      o.seed = static_cast<uint64_t>(seed);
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
  return o;
}

}  // namespace bw::balance
