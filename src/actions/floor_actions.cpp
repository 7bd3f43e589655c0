/*
 * Answers the floor buttons through a chain of lookups, each narrower than the last: ShownFloor
 * wants a floor of the current factory, PanelFloor also wants it to be the next one to build, and
 * BuildingFloor also wants its timer running. A failed lookup returns null and leaves the reason
 * in `why`, which the action passes on as Unavailable. Actions that pay at once report the price
 * as a balance difference. The ad actions check the floor now and hand the work to a callback that
 * uses the same pointer later.
 */
#include "actions/floor_actions.h"

#include <string>
#include <utility>

#include "actions/on_screen.h"
#include "actions/rewarded_ad.h"
#include "economy/currency_mgr.h"
#include "economy/factory_info.h"
#include "economy/tool_mgr.h"
#include "engine/text/number_text.h"
#include "scene/factory_view_mgr.h"
#include "scene/game_sounds.h"

namespace bw::actions {

namespace {

using engine::ToText;

// Called after a change, this shows the floor's new state and level, so an action must run its
// change before building the answer.
std::string Describe(const FloorInfo& floor) {
  return "state=" + std::string(FloorStateName(floor.State)) + " level=" + ToText(floor.Level());
}

// A floor whose panels are on screen; null, with the reason in `why`, when there is none.
FloorInfo* ShownFloor(int32_t floorID, std::string& why) {
  FloorInfo* floor = FindFloor(floorID);
  if (!floor) {
    why = "no floor " + ToText(floorID);
    return nullptr;
  }
  std::string what = "floor " + ToText(floorID) + " of factory " + ToText(floor->FactoryInfo->FactoryID);
  if (std::optional<std::string> hidden = NotOnScreen(floor->FactoryInfo->FactoryID, what)) {
    why = *hidden;
    return nullptr;
  }
  return floor;
}

// The floor the factory panel serves: its factory's next floor to build.
FloorInfo* PanelFloor(int32_t floorID, std::string& why) {
  FloorInfo* floor = ShownFloor(floorID, why);
  // The two floors are compared as pointers, not by id. When ShownFloor has already returned null,
  // the test is skipped and its reason stays in `why`.
  if (floor && floor != floor->FactoryInfo->GetLastFloor(false)) {
    why = "floor " + ToText(floorID) + " is not its factory's next floor to build (" + Describe(*floor) + ")";
    return nullptr;
  }
  return floor;
}

// The floor whose build timer panel, with its two skip buttons, is shown.
FloorInfo* BuildingFloor(int32_t floorID, std::string& why) {
  FloorInfo* floor = PanelFloor(floorID, why);
  // WaitCutDown is the state of a running timer; in any other state there is nothing to skip.
  if (floor && floor->State != FloorState::WaitCutDown) {
    why = "floor " + ToText(floorID) + " has no build running";
    return nullptr;
  }
  return floor;
}

// Shared by both skip buttons, with `how` telling TrySkipUnlockTime which way it is paid for. The
// price comes from the diamond balance, so 40 before and 30 after gives paid=10, and an unchanged
// balance gives 0.
ActionResult SkipBuild(FloorInfo& floor, UnLockType how) {
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double before = currency.Diamond();
  floor.TrySkipUnlockTime(how);
  double paid = before - currency.Diamond();
  return Done(paid, "paid=" + ToText(paid) + " " + Describe(floor));
}

}  // namespace

ActionResult UnlockFloor(int32_t floorID) {
  std::string why;
  FloorInfo* floor = PanelFloor(floorID, why);
  if (!floor) return Unavailable(why);
  // A running build is turned away before the cost is looked at, so the player is told to wait or
  // skip rather than that cash is short.
  if (floor->State == FloorState::WaitCutDown)
    return Unavailable("floor " + ToText(floorID) + " is being built: skip the build or wait for it");
  if (!floor->CanUnlock()) return Refused("Not much cash");
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double before = currency.Gold();
  floor->TryUnlock(false);
  double paid = before - currency.Gold();
  return Done(paid, "paid=" + ToText(paid) + " " + Describe(*floor));
}

ActionResult SkipBuildByDiamonds(int32_t floorID) {
  std::string why;
  FloorInfo* floor = BuildingFloor(floorID, why);
  if (!floor) return Unavailable(why);
  if (!floor->CanSkipUnlockTime()) return Refused("Not much diamonds");
  return SkipBuild(*floor, UnLockType::Diamond);
}

ActionResult SkipBuildByAd(int32_t floorID) {
  std::string why;
  FloorInfo* floor = BuildingFloor(floorID, why);
  if (!floor) return Unavailable(why);
  // The skip happens only after the ad, so the floor must stay alive until then. SkipBuild's own
  // result is dropped, and the caller gets the answer about the ad instead.
  return ShowRewardedAd(AdType::SkipTime, [floor] { SkipBuild(*floor, UnLockType::AD); });
}

ActionResult UpgradeFloor(int32_t floorID) {
  std::string why;
  FloorInfo* floor = ShownFloor(floorID, why);
  if (!floor) return Unavailable(why);
  // The state is tested before maximum and cost, so a floor that is not open answers Unavailable
  // and never Refused.
  if (floor->State != FloorState::Unlock) return Unavailable("floor " + ToText(floorID) + " is not open");
  if (floor->IsMax()) return Refused("Max");
  if (!floor->CanUpgrade()) return Refused("not enough cash for " + ToolMgr::ACNum(floor->GetUpgradeCost()));
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double before = currency.Gold();
  floor->TryUpgrade();
  FactoryViewMgr::Instance().FloorLevelUp(*floor);
  double paid = before - currency.Gold();
  GameSounds::Play(GameSounds::LevelUp);
  return Done(paid, "paid=" + ToText(paid) + " level=" + ToText(floor->Level()));
}

ActionResult ResetFloor(int32_t floorID) { return ResetFloor(floorID, {}); }

ActionResult ResetFloor(int32_t floorID, std::function<void()> afterReset) {
  std::string why;
  FloorInfo* floor = ShownFloor(floorID, why);
  if (!floor) return Unavailable(why);
  // The text sets the resets already made against the floor's Index: a floor with Index 3 and one
  // reset reads "1 of 3 resets".
  if (!floor->CanReset())
    return Unavailable("floor " + ToText(floorID) + " offers no reset (level " + ToText(floor->Level()) +
                       ", " + ToText(floor->PrestigeLv()) + " of " + ToText(floor->Index) + " resets)");
  // The floor is reset before `afterReset` runs, so the callback already sees the new level. It
  // may be empty, as it is when the overload without a callback is used, hence the test. As with
  // the skip by ad, `floor` must outlive the ad.
  return ShowRewardedAd(AdType::ResetFloor, [floor, afterReset = std::move(afterReset)] {
    floor->Reset();
    if (afterReset) afterReset();
  });
}

}  // namespace bw::actions
