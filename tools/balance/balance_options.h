// The command line of beltworks-balance: which player to simulate, for how
// long, with or without rewarded ads, and where the outputs go.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::balance {

enum class PlayerProfile { Active, Idle };

struct BalanceOptions {
  PlayerProfile profile = PlayerProfile::Active;
  double hours = 24.0;
  // Empty: only the summary line is printed.
  std::string outDir;
  bool ads = false;
  uint64_t seed = 1;
  std::string assetsDir;
  // Every purchase and ad on standard error, for following a run by eye.
  bool trace = false;
  // The main screen's rewards the player takes (MetaRewardNames); by default
  // all of them for the active player, the gifts and the sign-in for the idle
  // one, who is seldom there while a flying bonus hovers.
  std::vector<std::string> rewards;
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and fills error.
std::optional<BalanceOptions> ParseBalanceOptions(int argc, char** argv, std::string& error);
const char* BalanceUsage();
std::string_view ProfileName(PlayerProfile profile);

}  // namespace bw::balance
