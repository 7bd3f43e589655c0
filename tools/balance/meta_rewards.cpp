#include "meta_rewards.h"

#include "actions/fly_reward_actions.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"

namespace bw::balance {

namespace {

// The flying bonus: due a minute after the last one left, it hovers 30 s, so a
// player visiting every few seconds always sees it. The tap hides it (the next
// one comes a minute later); the offer is drawn as the main screen draws it and
// taken for an ad, or closed without ads.
class FlyingBonus : public MetaReward {
 public:
  std::string_view Name() const override { return "fly"; }

  bool Take(bool ads) override {
    BoostMgr& boosts = BoostMgr::Instance();
    const double amount = FactoryMgr::Instance().FlyGold();
    // Due but without bonus cash, nothing shows.
    if (!boosts.IsShowFly || !(amount > 0.0)) return false;
    ++tally_.offered;
    const FlyRewardType type = boosts.DrawFlyReward();
    Send::SendMsg(SendType::HideFlyReward);
    if (!ads) return false;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    const double before = currency.Gold();
    // No screen: the coins have nowhere to fly from.
    if (!actions::ClaimFlyReward(type, amount, {}, nullptr).IsOk()) return false;
    ++tally_.taken;
    tally_.cash += currency.Gold() - before;
    tally_.boosts += type == FlyRewardType::Coin ? 0 : 1;
    return true;
  }
};

}  // namespace

std::vector<std::string_view> MetaRewardNames() { return {"fly"}; }

std::unique_ptr<MetaReward> MakeMetaReward(std::string_view name) {
  if (name == "fly") return std::make_unique<FlyingBonus>();
  return nullptr;
}

}  // namespace bw::balance
