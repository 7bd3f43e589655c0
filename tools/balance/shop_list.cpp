/*
 * Caches two offer lists, one paid in cash and one in stars, in two stages. A rebuild collects
 * offers and prices from the model; valuing then fills in the gains by trial levels, separately
 * for each list. The offer and price getters rebuild first when the list is stale, so a reference
 * returned earlier shows changed contents after a later call.
 */
#include "shop_list.h"

#include <algorithm>
#include <limits>

#include "economy/factory_mgr.h"
#include "economy/upgrade_mgr.h"
#include "purchase_value.h"
#include "refdata/ref_upgrade.h"

namespace bw::balance {

namespace {

constexpr SendType kChangeMessages[] = {SendType::TrySetTotalSecondIncome, SendType::RefreshFloorView,
                                        SendType::ResearchRefresh, SendType::CEOUpgrade,
                                        SendType::AchievementProfitChange};

}  // namespace

ShopList::ShopList() {
  for (SendType type : kChangeMessages) subs_.Add<&ShopList::OnChange>(type, this);
}

void ShopList::OnChange(Payload) {
  if (!valuing_) stale_ = true;
}

std::vector<FactoryInfo*> ShopList::OpenFactories() {
  std::vector<FactoryInfo*> open;
  for (const auto& factory : FactoryMgr::Instance().Factories())
    if (factory->IsUnlock()) open.push_back(factory.get());
  return open;
}

// Takes the first locked factory whose predecessor in table order is open, or the very first one;
// null once all are open.
FactoryInfo* ShopList::NextFactory() {
  const auto& factories = FactoryMgr::Instance().Factories();
  for (std::size_t i = 0; i < factories.size(); ++i)
    if (!factories[i]->IsUnlock() && (i == 0 || factories[i - 1]->IsUnlock())) return factories[i].get();
  return nullptr;
}

const std::vector<Offer>& ShopList::CashOffers() {
  // Rebuilding has to come before valuing, since it clears the valued flags and leaves new offers
  // with a gain of 0.
  if (stale_) Rebuild();
  Value(cash_, cashValued_);
  return cash_;
}

const std::vector<Offer>& ShopList::StarOffers() {
  if (stale_) Rebuild();
  Value(stars_, starsValued_);
  return stars_;
}

// Needs prices only, so asking for it sets off no trial levels.
double ShopList::CheapestCashPrice() {
  if (stale_) Rebuild();
  return cheapestCash_;
}

double ShopList::CheapestStarPrice() {
  if (stale_) Rebuild();
  return cheapestStar_;
}

void ShopList::Rebuild() {
  cash_.clear();
  stars_.clear();
  for (FactoryInfo* factory : OpenFactories()) AddFactoryOffers(*factory);
  // The next factory is still locked, so it offers just this build, without arm or research.
  if (FactoryInfo* next = NextFactory())
    if (FloorInfo* first = next->GetLastFloor(false)) AddBuildOffer(*next, *first);
  // Infinity survives when a list is empty, which tells callers that nothing is on offer. The
  // minimum is over the price due now, not over totalPrice.
  cheapestCash_ = cheapestStar_ = std::numeric_limits<double>::infinity();
  for (const Offer& offer : cash_) cheapestCash_ = std::min(cheapestCash_, offer.price);
  for (const Offer& offer : stars_) cheapestStar_ = std::min(cheapestStar_, offer.price);
  stale_ = cashValued_ = starsValued_ = false;
}

void ShopList::Value(std::vector<Offer>& offers, bool& valued) {
  if (valued) return;
  // Without this flag the trials would mark the list stale while it is being valued, and the next
  // request would rebuild and value it all over again.
  valuing_ = true;
  for (Offer& offer : offers) {
    // Arm and research offers carry no floor, so they must be picked out before the last branch,
    // which dereferences it for floor levels and all build kinds.
    if (offer.kind == OfferKind::Arm)
      offer.gain = ArmLevelGain(*offer.factory);
    else if (offer.kind == OfferKind::Research)
      offer.gain = ResearchLevelGain(*offer.research, *offer.factory);
    else
      offer.gain = FloorLevelGain(*offer.floor);
  }
  valuing_ = false;
  valued = true;
}

void ShopList::AddFactoryOffers(FactoryInfo& factory) {
  for (const auto& floor : factory.FloorDic())
    if (floor->State == FloorState::Unlock && !floor->IsMax())
      cash_.push_back({OfferKind::FloorLevel, &factory, floor.get(), nullptr, floor->GetUpgradeCost(),
                       floor->GetUpgradeCost()});
  if (FloorInfo* next = factory.GetLastFloor(false)) AddBuildOffer(factory, *next);
  if (!factory.RoboticInfo->IsMax()) {
    double price = factory.RoboticInfo->GetUpgradeCost();
    cash_.push_back({OfferKind::Arm, &factory, nullptr, nullptr, price, price});
  }
  for (const auto& info : UpgradeMgr::Instance().AllInfos()) {
    // A factory's own rows have a WorldID of its FactoryID plus 99, so factory 2 matches 101.
    // Other upgrade types and rows at their maximum are skipped.
    const RefUpgrade& row = *info->refUpgrade;
    if (row.UpgradeType != UpgradeType::Common || row.WorldID != factory.FactoryID + 99 || info->IsMax())
      continue;
    double price = info->GetCost();
    stars_.push_back({OfferKind::Research, &factory, nullptr, info.get(), price, price});
  }
}

void ShopList::AddBuildOffer(FactoryInfo& factory, FloorInfo& floor) {
  const double price = floor.GetUnlockCost();
  switch (floor.State) {
    case FloorState::Lock: {
      // At a price of 500 with a timer the total is 1000, so a gain of 20 gives a ratio of 0.02,
      // not 0.04. Without the total, timed builds would look twice as good as they are.
      const double total = floor.TotalUnlockTime > 0.0f ? 2.0 * price : price;
      cash_.push_back({OfferKind::BuildStart, &factory, &floor, nullptr, price, total});
      break;
    }
    case FloorState::CompleteCutDown:
      cash_.push_back({OfferKind::BuildFinish, &factory, &floor, nullptr, price, price});
      break;
    // A build whose timer is still running is not on offer, so its price cannot count as the
    // cheapest one. Only a free floor with full progress is listed.
    case FloorState::WaitCutDown:
      if (floor.IsFreeFloor() && floor.GetUnlockTimeProgress() >= 1.0f)
        cash_.push_back({OfferKind::BuildWait, &factory, &floor, nullptr, price, price});
      break;
    case FloorState::Unlock:
      break;
  }
}

}  // namespace bw::balance
