// One balance run: boots the model, lets the chosen player play it on the
// manual clock for the asked game time, and keeps what was measured.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "balance_options.h"
#include "player.h"
#include "run_recorder.h"

namespace bw::balance {

struct RunResult {
  BalanceOptions options;
  RunRecorder recorder;
  int32_t adsWatched = 0;
  int32_t purchases = 0;
  int64_t packedProducts = 0;
  // Diamonds the model granted during the run, whatever their source.
  double diamondsEarned = 0.0;
  Player::DiamondUse diamonds{};
  // What each of the main screen's rewards gave, in the player's order.
  std::vector<std::pair<std::string, MetaReward::Tally>> rewards{};
};

// Null when the model could not boot (the reason is logged). Once per process.
std::optional<RunResult> RunBalance(const BalanceOptions& options);

}  // namespace bw::balance
