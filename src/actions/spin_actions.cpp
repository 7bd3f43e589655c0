/*
 * Makes sure the wheel has rows before asking for the ad, so nobody watches one for nothing.
 */
#include "actions/spin_actions.h"

#include <utility>

#include "actions/rewarded_ad.h"
#include "features/spin_mgr.h"

namespace bw::actions {

ActionResult Spin(std::function<void()> startTurn) {
  if (SpinMgr::Instance().infoList.empty()) return Refused(kNoSpinReward);
  return ShowRewardedAd(AdType::Spin, std::move(startTurn));
}

}  // namespace bw::actions
