/*
 * Values a wheel slot and pays it into the currency.
 */
#include "features/spin_info.h"

#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "refdata/ref_spin.h"

namespace bw {

double SpinInfo::GetRewardValue() const {
  switch (refSpin->RewardType) {
    case RewardType::Coin:
      // Uses the income at the time of the call: a Value of 60 at 5 per second gives 300, and more
      // once the income has grown.
      return refSpin->Value * FactoryMgr::Instance().TotalPerSecondIncome;
    case RewardType::Item:
      return 1.0;
    case RewardType::Diamond:
      return refSpin->Value;
  }
  return 0.0;
}

void SpinInfo::GetReward() const {
  if (refSpin->RewardType == RewardType::Diamond)
    CurrencyMgr::Instance().AddDiamond(GetRewardValue());
  else
    CurrencyMgr::Instance().AddCoin(GetRewardValue());
}

}  // namespace bw
