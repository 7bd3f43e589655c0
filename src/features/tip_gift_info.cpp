/*
 * Frees a gift for its family when it is recycled, and prices its reward from the current income.
 */
#include "features/tip_gift_info.h"

#include "economy/factory_mgr.h"
#include "engine/random/random.h"
#include "features/tip_gift.h"
#include "refdata/ref_map.h"

namespace bw {

void TipGiftInfo::Recycle() {
  canUse = true;
  tipGift->ChangeShowCount(-1);
}

std::string TipGiftInfo::GetIconStr(bool, int32_t factoryID) const {
  if (refTipGift->TipGiftType == TipGiftType::GoldProduct && RefMap::cacheMap.Contains(factoryID))
    return "Upgrade_Treasure";
  return "chest_16";
}

double TipGiftInfo::GetRewardCount() const {
  const double f = refTipGift->TipGiftType == TipGiftType::GoldProduct ? 3.0 : static_cast<double>(0.3f);
  // Rolls anew on each call. At 100 per second a roll of 20 gives 6000 for a chest and about 600
  // for cash.
  return FactoryMgr::Instance().TotalPerSecondIncome * engine::Random::RangeInclusive(10, 29) * f;
}

}  // namespace bw
