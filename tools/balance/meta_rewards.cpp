#include "meta_rewards.h"

#include <vector>

#include "actions/fly_reward_actions.h"
#include "actions/rewarded_ad.h"
#include "actions/sign_actions.h"
#include "actions/spin_actions.h"
#include "actions/tip_actions.h"
#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "features/sign_mgr.h"
#include "features/spin_mgr.h"
#include "features/tip_gift_info.h"
#include "refdata/ref_sign.h"

namespace bw::balance {

namespace {

// Adds what the wallet gained since construction to a tally.
class Gain {
 public:
  Gain() : cash_(CurrencyMgr::Instance().Gold()), diamonds_(CurrencyMgr::Instance().Diamond()) {}
  void AddTo(MetaReward::Tally& tally) const {
    tally.cash += CurrencyMgr::Instance().Gold() - cash_;
    tally.diamonds += CurrencyMgr::Instance().Diamond() - diamonds_;
  }

 private:
  double cash_;
  double diamonds_;
};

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
    const Gain gain;
    // No screen: the coins have nowhere to fly from.
    if (!actions::ClaimFlyReward(type, amount, {}, nullptr).IsOk()) return false;
    ++tally_.taken;
    gain.AddTo(tally_);
    tally_.boosts += type == FlyRewardType::Coin ? 0 : 1;
    return true;
  }
};

// The tip column's gifts stay on it until tapped (two at most, then the
// family waits). Each is opened at the visit that finds it: a cash gift is
// collected, for ten times the amount when the player watches the gift ad; a
// treasure chest is sold (its interstitial is not counted: the model shows
// none). Closing the window gives the tip back to its family, as the game does.
class TipGifts : public MetaReward {
 public:
  TipGifts() { subs_.Add<&TipGifts::OnShowTip>(SendType::ShowTip, this); }
  std::string_view Name() const override { return "gift"; }

  bool Take(bool ads) override {
    while (!shown_.empty()) {
      TipGiftInfo* gift = shown_.front();
      shown_.erase(shown_.begin());
      ++tally_.offered;
      const double reward = gift->GetRewardCount();
      const Gain gain;
      bool watched = false;
      if (gift->refTipGift->TipGiftType == TipGiftType::GoldProduct)
        actions::SellGoldItem(reward, {}, nullptr);
      else if (ads)
        watched = actions::ShowRewardedAd(AdType::TipGift, [reward] {
                    actions::CollectTipGift(reward, kAdMul, {});
                  }).IsOk();
      else
        actions::CollectTipGift(reward, 1.0, {});
      gift->Recycle();
      ++tally_.taken;
      gain.AddTo(tally_);
      if (watched) return true;
    }
    return false;
  }

 private:
  static constexpr double kAdMul = 10.0;

  void OnShowTip(Payload objs) {
    std::optional<TipInfo*> tip = PayloadArg<TipInfo*>(objs, 0, "balance gifts");
    if (TipGiftInfo* gift = tip ? TipGiftInfo::From(*tip) : nullptr) shown_.push_back(gift);
  }

  std::vector<TipGiftInfo*> shown_;
  MsgSubscriptions subs_;
};

// The daily sign-in: the first visit of each calendar day of game time
// claims the next day of the list, for free, until the list ends.
class DailySignIn : public MetaReward {
 public:
  std::string_view Name() const override { return "sign"; }

  bool Take(bool) override {
    SignMgr& mgr = SignMgr::Instance();
    if (!mgr.HasCanSign()) return false;
    for (const auto& info : mgr.signInfoList) {
      if (info->signState != SignState::CanSign) continue;
      ++tally_.offered;
      const Gain gain;
      if (actions::Sign(info->refSign->Day).IsOk()) ++tally_.taken;
      gain.AddTo(tally_);
      break;
    }
    return false;
  }
};

// The spin wheel has no limit: every spin is one rewarded ad, so the player
// with ads spins whenever nothing else asks for one. The window's turn draws
// the prize and pays it when it lands; here it pays at once.
class SpinWheel : public MetaReward {
 public:
  std::string_view Name() const override { return "spin"; }
  bool AlwaysOffered() const override { return true; }

  bool Take(bool ads) override {
    if (!ads || SpinMgr::Instance().infoList.empty()) return false;
    ++tally_.offered;
    const Gain gain;
    const bool spun = actions::Spin([] {
                        const SpinMgr& wheel = SpinMgr::Instance();
                        if (const SpinInfo* info = wheel.GetSpinInfo(wheel.GetSpinIndex())) info->GetReward();
                      }).IsOk();
    if (!spun) return false;
    ++tally_.taken;
    gain.AddTo(tally_);
    return true;
  }
};

}  // namespace

std::vector<std::string_view> MetaRewardNames() { return {"fly", "gift", "sign", "spin"}; }

std::unique_ptr<MetaReward> MakeMetaReward(std::string_view name) {
  if (name == "fly") return std::make_unique<FlyingBonus>();
  if (name == "gift") return std::make_unique<TipGifts>();
  if (name == "sign") return std::make_unique<DailySignIn>();
  if (name == "spin") return std::make_unique<SpinWheel>();
  return nullptr;
}

}  // namespace bw::balance
