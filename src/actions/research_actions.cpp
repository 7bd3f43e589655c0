/*
 * Raises research levels, either paid or for a watched ad. Both actions start with OpenEntry,
 * which finds a listed entry that is unlocked and below its maximum, and both end in the entry's
 * Upgrade, called with false when paid and true when free. The entry's type selects the currency:
 * stars for common research, diamonds otherwise.
 */
#include "actions/research_actions.h"

#include <string>

#include "actions/rewarded_ad.h"
#include "economy/currency_mgr.h"
#include "economy/tool_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/text/number_text.h"
#include "refdata/ref_upgrade.h"
#include "scene/game_sounds.h"

namespace bw::actions {

namespace {

using engine::ToText;

bool IsCommon(const UpgradeInfo& info) { return info.refUpgrade->UpgradeType == UpgradeType::Common; }

// An entry the research window lists and can still raise; null, with the reason in `why`, otherwise.
UpgradeInfo* OpenEntry(int32_t index, std::string& why) {
  UpgradeMgr& research = UpgradeMgr::Instance();
  // Common entries are searched before epic ones, and the first match settles the answer: a locked
  // or finished entry returns null at once with its own reason. "No research" is reported only
  // after both lists have been gone through.
  for (UpgradeType type : {UpgradeType::Common, UpgradeType::Epic})
    for (UpgradeInfo* info : research.GetTypeList(type)) {
      if (info->refUpgrade->Index != index) continue;
      if (!info->IsUnLock())
        why = "research " + ToText(index) + " is locked";
      else if (info->IsMax())
        why = "research " + ToText(index) + " is at its maximum";
      else
        return info;
      return nullptr;
    }
  why = "no research " + ToText(index) + " in the research window of this factory";
  return nullptr;
}

// Has to read the currency the entry is paid in, because BuyResearch subtracts two of these
// readings: 12 stars before and 9 after gives paid=3.
double Balance(const UpgradeInfo& info) {
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  return IsCommon(info) ? currency.Star() : currency.Diamond();
}

}  // namespace

ActionResult BuyResearch(int32_t index) {
  std::string why;
  UpgradeInfo* info = OpenEntry(index, why);
  if (!info) return Unavailable(why);
  if (!info->CanUpgrade())
    return Refused(std::string(IsCommon(*info) ? "not enough stars" : "not enough diamonds") + " for " +
                   ToolMgr::ACNum(info->GetCost()));
  double before = Balance(*info);
  info->Upgrade(false);
  double paid = before - Balance(*info);
  GameSounds::Play(GameSounds::LevelUp);
  return Done(paid, "paid=" + ToText(paid) + " level=" + ToText(info->Lv()));
}

ActionResult FreeResearch(int32_t index) {
  std::string why;
  UpgradeInfo* info = OpenEntry(index, why);
  if (!info) return Unavailable(why);
  // A free level needs a common entry with at least one free upgrade left; epic entries are turned
  // away whatever their count.
  if (!IsCommon(*info) || info->CanFreeUpgradeCount() < 1)
    return Unavailable("research " + ToText(index) + " offers no free level");
  // The level is raised when the ad has been watched, so `info` must stay valid until then.
  return ShowRewardedAd(AdType::UpgradeResearch, [info] { info->Upgrade(true); });
}

}  // namespace bw::actions
