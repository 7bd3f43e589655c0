/*
 * Checks how command-line arguments become a BalanceOptions value or an error text. The tests go
 * through Parse, which builds the argument array and passes on the caller's error string. Good
 * commands are read field by field, while tables cover the reward lists and the refusals.
 */
#include "balance_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::balance {
namespace {

// Puts a program name in slot 0, as main would receive it, so callers list only the real
// arguments.
std::optional<BalanceOptions> Parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "beltworks-balance");
  return ParseBalanceOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
}

TEST(BalanceOptionsTest, ReadsTheDocumentedCommand) {
  std::string error;
  std::optional<BalanceOptions> o =
      Parse({"--profile", "idle", "--hours", "36.5", "--out", "runs/idle", "--ads", "--seed", "7"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->profile, PlayerProfile::Idle);
  EXPECT_EQ(o->hours, 36.5);
  EXPECT_EQ(o->outDir, "runs/idle");
  EXPECT_TRUE(o->ads);
  EXPECT_EQ(o->seed, 7u);
}

// The active player takes every reward unless told otherwise; the idle one the gifts and the sign-in.
TEST(BalanceOptionsTest, TheRewardsTakenFollowTheProfileUnlessNamed) {
  struct Case {
    std::vector<const char*> args;
    std::vector<std::string> rewards;
  };
  // A named list wins even when --profile comes after it, and it keeps the order given: spin,gift
  // is not sorted.
  const Case cases[] = {
      {{}, {"fly", "gift", "sign", "spin"}},
      {{"--profile", "idle"}, {"gift", "sign"}},
      {{"--rewards", "none"}, {}},
      {{"--rewards", "fly", "--profile", "idle"}, {"fly"}},
      {{"--rewards", "spin,gift"}, {"spin", "gift"}},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<BalanceOptions> o = Parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->rewards, c.rewards);
  }
}

TEST(BalanceOptionsTest, RefusesBadArgumentsNamingThem) {
  struct Case {
    std::vector<const char*> args;
    const char* mentions;
  };
  // A number that is refused, such as 1e9 hours, must be reported under its option; text that is
  // no number, such as soon, must be quoted itself.
  const Case cases[] = {
      {{"--profile", "casual"}, "casual"},
      {{"--hours", "0"}, "--hours"},
      {{"--hours", "-3"}, "--hours"},
      {{"--hours", "1e9"}, "--hours"},
      {{"--hours", "soon"}, "soon"},
      {{"--seed", "1.5"}, "1.5"},
      {{"--out"}, "--out"},
      {{"--turbo"}, "--turbo"},
      {{"--rewards", "wheel"}, "wheel"},
      {{"--rewards", "fly,fly"}, "fly,fly"},
      {{"--rewards", ""}, "--rewards"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.mentions;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace bw::balance
