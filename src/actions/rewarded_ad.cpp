#include "actions/rewarded_ad.h"

namespace bw::actions {

ActionResult AfterRewardedAd(std::string_view, const std::function<ActionResult()>& reward) {
  return reward();
}

}  // namespace bw::actions
