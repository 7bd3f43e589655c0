// The rewards the main screen offers between purchases, as the simulated
// player takes them at its visits: the flying bonus, the tip column's gifts,
// the daily sign-in and the spin wheel. Each is a MetaReward made by name
// (`--rewards`); the player asks each one at every visit, before any other ad
// (the spin wheel after them), and the run's summary lists what each paid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw::balance {

class MetaReward {
 public:
  // What one reward gave over a run, for the summary.
  struct Tally {
    int32_t offered = 0;  // offers the player saw
    int32_t taken = 0;    // of those, taken (a watched ad or a free claim)
    double cash = 0.0;
    double diamonds = 0.0;
    int32_t boosts = 0;  // timed boosts started (the speed boost, auto-collect)
  };

  virtual ~MetaReward() = default;
  virtual std::string_view Name() const = 0;
  // At a visit: takes what is on offer, as an active player would (declining
  // what needs an ad when `ads` is off). True when that played a rewarded ad,
  // which keeps the game in the background for its length.
  virtual bool Take(bool ads) = 0;
  // On offer at every visit (the spin wheel): asked only once no other ad is,
  // or it would take all of them.
  virtual bool AlwaysOffered() const { return false; }
  const Tally& tally() const { return tally_; }

 protected:
  Tally tally_;
};

// The names `--rewards` takes, in the order the player asks them.
std::vector<std::string_view> MetaRewardNames();
// The reward of a name; null for a name MetaRewardNames does not list.
std::unique_ptr<MetaReward> MakeMetaReward(std::string_view name);

}  // namespace bw::balance
