/*
 * Plays the simulated player one visit at a time. Act claims what is ready, spends diamonds, cash
 * and, at intervals, stars, then plays at most one rewarded ad and returns the game time of the
 * next visit. Cash and star purchases go through Buy, which puts the offer's factory on screen for
 * the action and marks the shop list stale, so the next choice is made from fresh prices. Floors
 * that open on the way are reported and confirmed by ConfirmNewFloors, which the run also calls
 * after every step of the clock.
 */
#include "player.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "actions/achievement_actions.h"
#include "actions/ceo_actions.h"
#include "actions/factory_actions.h"
#include "actions/floor_actions.h"
#include "actions/mission_actions.h"
#include "actions/new_floor_actions.h"
#include "actions/research_actions.h"
#include "actions/shop_actions.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/upgrade_mgr.h"
#include "features/achievement_mgr.h"
#include "features/mission_mgr.h"
#include "features/shop_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_shop.h"
#include "refdata/ref_upgrade.h"
#include "run_recorder.h"
#include "scene_stand_in.h"
#include "shop_list.h"

namespace bw::balance {

// Rewards are asked in the order of options.rewards, so that order decides which of them gets the
// visit's ad. They are built here, before the first visit, because the tip gifts are gathered from
// messages only once their object exists.
Player::Player(const BalanceOptions& options, SceneStandIn& scene, ShopList& shop, RunRecorder& recorder)
    : profile_(options.profile),
      ads_(options.ads),
      trace_(options.trace),
      scene_(scene),
      shop_(shop),
      recorder_(recorder) {
  subs_.Add<&Player::OnAchievementCanComplete>(SendType::AchievementCanComplete, this);
  for (const std::string& name : options.rewards)
    if (std::unique_ptr<MetaReward> reward = MakeMetaReward(name)) rewards_.push_back(std::move(reward));
}

// Only raises a flag; the claiming waits for the next visit, outside the sending of the message.
void Player::OnAchievementCanComplete(Payload) { achievementReady_ = true; }

namespace {

// The screen on another factory for a moment, as a player switching there and back.
class FactoryVisit {
 public:
  // A visit to the factory already on screen sends no switch.
  explicit FactoryVisit(int32_t factoryID) : back_(FactoryMgr::Instance().CurFactoryID()) {
    if (factoryID != back_) FactoryMgr::Instance().SetCurFactoryID(factoryID);
  }
  // Compares with the current factory again, since the action may have changed the screen itself.
  ~FactoryVisit() {
    if (FactoryMgr::Instance().CurFactoryID() != back_) FactoryMgr::Instance().SetCurFactoryID(back_);
  }
  FactoryVisit(const FactoryVisit&) = delete;
  FactoryVisit& operator=(const FactoryVisit&) = delete;

 private:
  int32_t back_;
};

}  // namespace

// Runs an action with the given factory on screen and returns its result, so the action must
// return a value. The return type is deduced, which is why this definition has to stand above its
// callers.
template <typename Action>
auto Player::OnFactory(int32_t factoryID, Action&& action) {
  FactoryVisit visit(factoryID);
  auto result = action();
  // Floors the action opened are confirmed before the visit ends. The confirmation makes its own
  // visit inside this one and comes back to factoryID; only then does the outer one restore the
  // first screen.
  ConfirmNewFloors(now_);
  return result;
}

// Claims come before spending so that what they pay can be used in the same visit. The result is
// the earliest time the run should call again.
double Player::Act(double now) {
  // OnFactory and Trace read the visit's time from here, so it must be set before anything else
  // runs.
  now_ = now;
  Collect();
  CompleteAchievements();
  CompleteMissions();
  SpendDiamonds();
  SpendCash();
  if (now >= nextResearch_) {
    SpendStars();
    nextResearch_ = now + kResearchPeriod;
  }
  // The short circuit keeps a visit to one ad. TakeRewards is called even without ads, because
  // free claims such as the sign-in are made inside it.
  const bool watched = TakeRewards(false) || (ads_ && WatchAd());
  // The wheel is always on offer; its turn and coins play in the game, so the
  // next spin waits a visit after the ad instead of following at once.
  const bool spun = !watched && TakeRewards(true);
  // Comes after the spending, so the incomes compared include this visit's purchases.
  ChooseScreen();
  // Catches floors opened by actions that did not go through OnFactory.
  ConfirmNewFloors(now);
  recorder_.CheckFinished(now);
  const double period = profile_ == PlayerProfile::Active ? kActivePeriod : kIdlePeriod;
  // Moves the schedule only when a regular visit was due. With the idle half hour, a visit at 1800
  // s sets 3600 s; extra visits after ads before then leave 3600 s standing, so a chain of ads
  // does not push it back.
  if (now >= nextVisit_) nextVisit_ = now + period;
  if (!watched && !spun) return nextVisit_;
  // Ads come one after another until none is offered; the regular visits resume after them.
  adEnds_ = now + kAdSeconds;
  // The pause after a spin is the active period for both profiles, so an idle player who takes the
  // wheel also returns that soon.
  return spun ? adEnds_ + kActivePeriod : adEnds_;
}

// The recorder gets the time passed in, while trace lines carry now_, the time of the last visit.
void Player::ConfirmNewFloors(double now) {
  for (FloorInfo* floor : scene_.TakeOpenedFloors()) {
    recorder_.FloorOpened(*floor, now);
    if (trace_)
      Trace("opened", floor->FactoryID, floor->Index, floor->Level(), 0.0, floor->GetPerSecondIncome());
    // The announcement's OK raises the count of the factory on screen, so it is
    // pressed there: a factory whose first floor opened off screen would
    // otherwise never count as open and never produce.
    FactoryVisit visit(floor->FactoryID);
    actions::ConfirmNewFloor();
  }
}

// No screen: the coins of the shower have nowhere to fly from.
void Player::Collect() { actions::CollectCoin({}); }

void Player::CompleteAchievements() {
  if (!achievementReady_) return;
  // Lowered before the walk, so a claim that makes another achievement ready raises it again for
  // the next visit.
  achievementReady_ = false;
  for (AchievementData* data : AchievementMgr::Instance().AllData())
    if (data->CanComplete())
      OnFactory(data->achInfo->worldID,
                [&] { return actions::CollectAchievement(data->refAchievement->Index); });
}

void Player::CompleteMissions() {
  for (const auto& slot : MissionMgr::Instance().CurMissionList)
    if (slot->CanComplete() && actions::CollectMission(slot->MissionIndex, {}).IsOk()) ++diamondUse_.missions;
}

// Each loop buys until the action refuses, so the order is a strict priority: hires, CEO levels,
// epic research, then build skips and a boost with what is left. The loops end only because an
// action that cannot be paid or done stops returning Ok.
void Player::SpendDiamonds() {
  while (actions::HireCEO().IsOk()) ++diamondUse_.ceoHires;
  // One CEO is raised as far as possible before the next in the list gets a diamond.
  for (const auto& ceo : CEOMgr::Instance().InfoList())
    while (actions::UpgradeCEO(ceo->refCEO->Index).IsOk()) ++diamondUse_.ceoLevels;
  for (UpgradeInfo* info : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic))
    while (actions::BuyResearch(info->refUpgrade->Index).IsOk()) ++diamondUse_.epicLevels;
  SkipBuilds();
  BuyBoost();
}

// What is left skips the builds running, on the floors' own factories.
void Player::SkipBuilds() {
  // The next factory is not among the open ones while its first floor is being built, so it is
  // added by hand.
  std::vector<FactoryInfo*> factories = ShopList::OpenFactories();
  if (FactoryInfo* next = ShopList::NextFactory()) factories.push_back(next);
  // Progress of 1 means the timer is over and only the payment is missing, so there is nothing to
  // skip. A refused skip does not end the walk; later builds are still tried.
  for (FactoryInfo* factory : factories)
    for (const auto& floor : factory->FloorDic())
      if (floor->State == FloorState::WaitCutDown && floor->GetUnlockTimeProgress() < 1.0f &&
          OnFactory(factory->FactoryID,
                    [&] { return actions::SkipBuildByDiamonds(floor->RefFloor->FloorID).IsOk(); }))
        ++diamondUse_.skips;
}

// Then the shop's dearest boost it can pay, while no boost runs.
void Player::BuyBoost() {
  if (BoostMgr::Instance().GetTotalMul() > 1.0f) return;
  const double diamonds = CurrencyMgr::Instance().Diamond();
  // Keeps the dearest item within the budget: with 100 diamonds and prices 20, 80 and 150, the
  // pick moves from 20 to 80 and passes over 150. Equal prices keep the earlier item.
  const ShopItemInfo* pick = nullptr;
  for (const auto& item : ShopMgr::Instance().GetTypeList(ItemType::Boost))
    if (item->refShop->UnLockType == UnLockType::Diamond && item->refShop->Param <= diamonds &&
        (!pick || item->refShop->Param > pick->refShop->Param))
      pick = item.get();
  if (pick && actions::BuyShopItem(pick->refShop->ItemId, {}).IsOk()) ++diamondUse_.boosts;
}

// Makes one purchase per turn and then looks at cash and offers again, since each purchase changes
// both. A build awaiting its end or payment goes first, then a build that can start, then the best
// ratio.
void Player::SpendCash() {
  for (;;) {
    const double cash = CurrencyMgr::Instance().Gold();
    // Leaves early when not even the cheapest offer can be paid.
    if (shop_.CheapestCashPrice() > cash) return;
    const std::vector<Offer>& offers = shop_.CashOffers();
    const Offer* pick = nullptr;
    // A finished build waits for its payment: the player saves for it first.
    auto finish = std::find_if(offers.begin(), offers.end(), [](const Offer& o) {
      return o.kind == OfferKind::BuildFinish || o.kind == OfferKind::BuildWait;
    });
    if (finish != offers.end()) {
      // Holds all other spending back. With 400 cash and a finished build at 500, the player
      // returns here even if a level for 50 is on offer.
      if (finish->kind == OfferKind::BuildWait || finish->price > cash) return;
      pick = &*finish;
    }
    // Builds start as soon as they are affordable.
    for (const Offer& offer : offers)
      if (!pick && offer.kind == OfferKind::BuildStart && offer.price <= cash) pick = &offer;
    // The best ratio is sought among all offers, not just the affordable ones. With 100 cash, an
    // offer at 300 with ratio 2 beats one at 50 with ratio 1, and the player saves for it.
    if (!pick) {
      for (const Offer& offer : offers)
        if (!pick || offer.Ratio() > pick->Ratio()) pick = &offer;
      if (!pick || pick->price > cash) return;
    }
    // A refused purchase must end the loop, or the same offer could be picked again forever.
    if (!Buy(*pick)) return;
  }
}

// Like SpendCash without the build rules: the best ratio is chosen first and saved for if it is
// too dear.
void Player::SpendStars() {
  for (;;) {
    if (shop_.CheapestStarPrice() > CurrencyMgr::Instance().Star()) return;
    const std::vector<Offer>& offers = shop_.StarOffers();
    const Offer* pick = nullptr;
    for (const Offer& offer : offers)
      if (!pick || offer.Ratio() > pick->Ratio()) pick = &offer;
    // Research that adds no income is bought last, cheapest first.
    if (pick && pick->gain <= 0.0)
      for (const Offer& offer : offers)
        if (offer.price < pick->price) pick = &offer;
    // Buy runs only when there is a pick and the stars cover it; its refusal ends the loop too.
    if (!pick || pick->price > CurrencyMgr::Instance().Star() || !Buy(*pick)) return;
  }
}

// Carries out one offer on its own factory. Returns false when the game refuses it, which both
// spending loops take as the signal to stop.
bool Player::Buy(const Offer& offer) {
  const Offer chosen = offer;  // the list is rebuilt by what the purchase announces
  const bool bought = OnFactory(chosen.factory->FactoryID, [&] {
    switch (chosen.kind) {
      case OfferKind::FloorLevel:
        return actions::UpgradeFloor(chosen.floor->RefFloor->FloorID).IsOk();
      case OfferKind::BuildStart:
      case OfferKind::BuildFinish:
        return actions::UnlockFloor(chosen.floor->RefFloor->FloorID).IsOk();
      case OfferKind::Arm:
        return actions::UpgradeArm(chosen.factory->FactoryID).IsOk();
      case OfferKind::Research:
        return actions::BuyResearch(chosen.research->refUpgrade->Index).IsOk();
      // A build still waiting cannot be bought; it leaves the switch and counts as refused.
      case OfferKind::BuildWait:
        break;
    }
    return false;
  });
  // Done after a refusal as well, so the next look at the shop never relies on the list that led
  // to it.
  shop_.MarkStale();
  if (!bought) return false;
  ++purchases_;
  if (trace_) {
    // Indexed by the numeric value of OfferKind, so the words must follow the order of that enum.
    static constexpr const char* kKinds[] = {"level", "build", "finish", "wait", "arm", "research"};
    int32_t index = chosen.floor      ? chosen.floor->Index
                    : chosen.research ? chosen.research->refUpgrade->Index
                                      : 0;
    // Read after the purchase, so the trace shows the level reached, while price and gain are
    // those of the offer before it.
    int32_t level = chosen.floor      ? chosen.floor->Level()
                    : chosen.research ? chosen.research->Lv()
                                      : chosen.factory->RoboticInfo->Level();
    Trace(kKinds[static_cast<int>(chosen.kind)], chosen.factory->FactoryID, index, level, chosen.price,
          chosen.gain);
  }
  return true;
}

// Does not test trace_; callers do. Cash and stars are read at the call, so a purchase line shows
// what was left after paying.
void Player::Trace(const char* what, int32_t factoryID, int32_t index, int32_t level, double price,
                   double gain) const {
  std::fprintf(stderr, "%9.0f  %-8s f%d #%-3d -> %-3d price %.3g gain %.3g cash %.3g stars %.0f\n", now_,
               what, factoryID, index, level, price, gain, CurrencyMgr::Instance().Gold(),
               CurrencyMgr::Instance().Star());
}

void Player::ChooseScreen() {
  FactoryMgr& factories = FactoryMgr::Instance();
  FactoryInfo* best = nullptr;
  // Starts below zero so that an open factory earning nothing can still be chosen. On a tie the
  // earlier factory wins.
  double bestIncome = -1.0;
  for (FactoryInfo* factory : ShopList::OpenFactories()) {
    double income = factory->CountSecondIncome();
    if (income > bestIncome) {
      best = factory;
      bestIncome = income;
    }
  }
  if (!best || best->FactoryID == factories.CurFactoryID()) return;
  // The pile stays with the factory left behind; it is collected before leaving.
  Collect();
  factories.SetCurFactoryID(best->FactoryID);
  if (trace_) Trace("screen", best->FactoryID, 0, 0, 0.0, bestIncome);
}

// Tries a floor reset, then a build skip, then free research. Each call plays the ad when it
// succeeds, so the first success must keep the others from running.
bool Player::WatchAd() {
  const char* what = WatchResetAd()      ? "ad-reset"
                     : WatchSkipAd()     ? "ad-skip"
                     : WatchResearchAd() ? "ad-free"
                                         : nullptr;
  if (!what) return false;
  if (trace_) Trace(what, FactoryMgr::Instance().CurFactoryID(), 0, 0, 0.0, 0.0);
  ++adsWatched_;
  shop_.MarkStale();
  return true;
}

// Asks only the rewards of one group, the always offered or the rest. Take returns false after a
// free claim, so the loop goes on past it; the first one that plays an ad ends the round, and
// those behind it wait for a later visit.
bool Player::TakeRewards(bool alwaysOffered) {
  for (const auto& reward : rewards_) {
    if (reward->AlwaysOffered() != alwaysOffered || !reward->Take(ads_)) continue;
    if (trace_)
      Trace(std::string(reward->Name()).c_str(), FactoryMgr::Instance().CurFactoryID(), 0, 0, 0.0, 0.0);
    ++adsWatched_;
    shop_.MarkStale();
    return true;
  }
  return false;
}

// Only the first floor that can be reset is tried; if the action refuses, WatchAd moves on to the
// build skip.
bool Player::WatchResetAd() {
  for (FactoryInfo* factory : ShopList::OpenFactories())
    for (const auto& floor : factory->FloorDic())
      if (floor->State == FloorState::Unlock && floor->CanReset())
        return OnFactory(factory->FactoryID,
                         [&] { return actions::ResetFloor(floor->RefFloor->FloorID).IsOk(); });
  return false;
}

// Takes the first running build in factory and floor order, not the longest one.
bool Player::WatchSkipAd() {
  std::vector<FactoryInfo*> factories = ShopList::OpenFactories();
  if (FactoryInfo* next = ShopList::NextFactory()) factories.push_back(next);
  for (FactoryInfo* factory : factories)
    for (const auto& floor : factory->FloorDic())
      if (floor->State == FloorState::WaitCutDown && floor->GetUnlockTimeProgress() < 1.0f)
        return OnFactory(factory->FactoryID,
                         [&] { return actions::SkipBuildByAd(floor->RefFloor->FloorID).IsOk(); });
  return false;
}

bool Player::WatchResearchAd() {
  // The research window of the factory on screen offers a free level on every row it cannot pay.
  const Offer* pick = nullptr;
  for (const Offer& offer : shop_.StarOffers())
    if (offer.research->CanFreeUpgradeCount() == 1 && (!pick || offer.gain > pick->gain)) pick = &offer;
  // The free level is claimed directly, without OnFactory, because the offer belongs to the
  // factory already on screen. Among the free rows the one with the largest gain was picked,
  // whatever its price.
  if (!pick) return false;
  return actions::FreeResearch(pick->research->refUpgrade->Index).IsOk();
}

}  // namespace bw::balance
