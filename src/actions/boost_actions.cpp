/*
 * Looks the boost up before adding it, so an unknown index changes nothing; the multiplier in the
 * answer is read after the boost is added.
 */
#include "actions/boost_actions.h"

#include "economy/boost_mgr.h"
#include "engine/text/number_text.h"

namespace bw::actions {

ActionResult StartBoost(int32_t index) {
  BoostMgr& boosts = BoostMgr::Instance();
  if (!boosts.GetInfo(index)) return Unavailable("no boost " + engine::ToText(index));
  boosts.AddBoost(index, true, true);
  return Done(0.0, "boostMul=" + engine::ToText(static_cast<double>(boosts.GetTotalMul())));
}

}  // namespace bw::actions
