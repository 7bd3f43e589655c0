// The economy's console commands. Each one that stands for a player's control
// does what that control's handler does: the same Try... operation, the same
// refusal (the toast text, or why the control would stay grey) and the same
// messages. A command whose control would not be there at all (a floor that is
// not the next to build, a floor or arm of another factory than the current
// one, a CEO not hired yet) answers "error: ..." and changes nothing. Rewarded
// ads count as watched to the end until the game has an ad service. The
// tutorial's hiding of panels is not modelled: use `guide skip` to play as a
// player past the tutorial.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/economy_state.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/economy_hooks.h"
#include "economy/factory_mgr.h"
#include "economy/new_floor_queue.h"
#include "economy/tool_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/text/number_text.h"
#include "features/achievement_mgr.h"
#include "features/guide_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_upgrade.h"
#include "scene/factory_view_mgr.h"

namespace bw::app {

namespace {

using engine::ToText;

std::string Text(double value) { return ToText(value); }
std::string Text(int32_t value) { return ToText(value); }

// The control exists but its handler says no; nothing changed. Prices in the
// reason read as the control's label shows them.
void Refuse(Console& c, std::string_view reason) { c.out() << "refused: " << reason << '\n'; }

bool ParseId(Console::Args args, int32_t& id) {
  return args.size() == 1 && engine::TryParseInt32(args[0], id);
}

FactoryInfo* FindFactory(int32_t id) {
  for (const auto& factory : FactoryMgr::Instance().Factories())
    if (factory->FactoryID == id) return factory.get();
  return nullptr;
}

FloorInfo* FindFloor(int32_t floorID) {
  for (const auto& factory : FactoryMgr::Instance().Factories())
    if (FloorInfo* floor = factory->GetFloorInfoFromID(floorID)) return floor;
  return nullptr;
}

std::string Describe(const FloorInfo& floor) {
  return "state=" + std::string(FloorStateName(floor.State)) + " level=" + Text(floor.Level());
}

// Only the current factory's scene is built, so only its floor and arm panels are on screen.
bool OnScreen(Console& c, const FactoryInfo& factory, const std::string& what) {
  int32_t current = FactoryMgr::Instance().CurFactoryID();
  if (factory.FactoryID == current) return true;
  c.Error(what + " is not on screen: the current factory is " + Text(current));
  return false;
}

// A floor whose panels are on screen; null after answering why not.
FloorInfo* ShownFloor(Console& c, int32_t id) {
  FloorInfo* floor = FindFloor(id);
  if (!floor) {
    c.Error("no floor " + Text(id));
    return nullptr;
  }
  std::string what = "floor " + Text(id) + " of factory " + Text(floor->FactoryInfo->FactoryID);
  return OnScreen(c, *floor->FactoryInfo, what) ? floor : nullptr;
}

// The factory panel serves only its factory's next floor to build.
FloorInfo* PanelFloor(Console& c, const std::string& idText) {
  int32_t id = 0;
  if (!engine::TryParseInt32(idText, id)) {
    c.Error("no floor " + idText);
    return nullptr;
  }
  FloorInfo* floor = ShownFloor(c, id);
  if (!floor) return nullptr;
  if (floor != floor->FactoryInfo->GetLastFloor(false)) {
    c.Error("floor " + idText + " is not its factory's next floor to build (" + Describe(*floor) + ")");
    return nullptr;
  }
  return floor;
}

// The factory panel's unlock and build-permit buttons.
void Unlock(Console& c, Console::Args args) {
  if (args.size() != 1) return c.Error("usage: unlock FLOOR_ID");
  FloorInfo* floor = PanelFloor(c, args[0]);
  if (!floor) return;
  if (floor->State == FloorState::WaitCutDown)
    return c.Error("floor " + args[0] + " is being built: skip the build or wait for it");
  if (!floor->CanUnlock()) return Refuse(c, "Not much cash");
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double before = currency.Gold();
  floor->TryUnlock(false);
  c.Ok("paid=" + Text(before - currency.Gold()) + " " + Describe(*floor));
}

// The two skip buttons of the build timer.
void Skip(Console& c, Console::Args args) {
  if (args.size() != 2 || (args[1] != "diamond" && args[1] != "ad"))
    return c.Error("usage: skip FLOOR_ID diamond|ad");
  FloorInfo* floor = PanelFloor(c, args[0]);
  if (!floor) return;
  if (floor->State != FloorState::WaitCutDown) return c.Error("floor " + args[0] + " has no build running");
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double before = currency.Diamond();
  if (args[1] == "diamond") {
    if (!floor->CanSkipUnlockTime()) return Refuse(c, "Not much diamonds");
    floor->TrySkipUnlockTime(UnLockType::Diamond);
  } else {
    floor->TrySkipUnlockTime(UnLockType::AD);
  }
  c.Ok("paid=" + Text(before - currency.Diamond()) + " " + Describe(*floor));
}

// The level-up button of a floor's panel.
void Upgrade(Console& c, Console::Args args) {
  int32_t id = 0;
  if (!ParseId(args, id)) return c.Error("usage: upgrade FLOOR_ID");
  FloorInfo* floor = ShownFloor(c, id);
  if (!floor) return;
  if (floor->State != FloorState::Unlock) return c.Error("floor " + args[0] + " is not open");
  if (floor->IsMax()) return Refuse(c, "Max");
  if (!floor->CanUpgrade())
    return Refuse(c, "not enough cash for " + ToolMgr::ACNum(floor->GetUpgradeCost()));
  double before = CurrencyMgr::Instance().Gold();
  floor->TryUpgrade();
  FactoryViewMgr::Instance().FloorLevelUp(*floor);
  c.Ok("paid=" + Text(before - CurrencyMgr::Instance().Gold()) + " level=" + Text(floor->Level()));
}

// The reset window's ad button, which the panel's reset button opens.
void Reset(Console& c, Console::Args args) {
  int32_t id = 0;
  if (!ParseId(args, id)) return c.Error("usage: reset FLOOR_ID");
  FloorInfo* floor = ShownFloor(c, id);
  if (!floor) return;
  if (!floor->CanReset())
    return c.Error("floor " + args[0] + " offers no reset (level " + Text(floor->Level()) + ", " +
                   Text(floor->PrestigeLv()) + " of " + Text(floor->Index) + " resets)");
  floor->Reset();
  c.Ok("prestige=" + Text(floor->PrestigeLv()) + " level=" + Text(floor->Level()));
}

// The level-up button of the arm's panel, which also finishes the tutorial's arm step.
void Arm(Console& c, Console::Args args) {
  int32_t id = 0;
  if (!ParseId(args, id)) return c.Error("usage: arm FACTORY_ID");
  FactoryInfo* factory = FindFactory(id);
  if (!factory) return c.Error("no factory " + args[0]);
  if (!OnScreen(c, *factory, "the arm of factory " + args[0])) return;
  RoboticInfo& arm = *factory->RoboticInfo;
  if (arm.IsMax()) return Refuse(c, "Max");
  if (!arm.CanUpgrade()) return Refuse(c, "not enough cash for " + ToolMgr::ACNum(arm.GetUpgradeCost()));
  double before = CurrencyMgr::Instance().Gold();
  arm.TryUpgrade();
  FactoryViewMgr::Instance().ArmLevelUp(id);
  if (EconomyHooks::GuideStep() == 3) Send::SendMsg(SendType::FinishGuide);
  c.Ok("paid=" + Text(before - CurrencyMgr::Instance().Gold()) + " level=" + Text(arm.Level()));
}

// The bottom panel's collect button.
void Collect(Console& c, Console::Args args) {
  if (!args.empty()) return c.Error("usage: collect");
  FactoryInfo* factory = FindFactory(FactoryMgr::Instance().CurFactoryID());
  if (!factory) return c.Error("no current factory");
  Send::SendMsg(SendType::FactoryCoinCollect);
  double pile = factory->Coin();
  if (pile > 0.0) {
    factory->CollectCoin();
    if (EconomyHooks::GuideStep() == 2) Send::SendMsg(SendType::FinishGuide);
  }
  Send::SendMsg(SendType::FactoryCoinChange, {factory->FactoryID});
  c.Ok("collected=" + Text(pile > 0.0 ? pile : 0.0) + " cash=" + Text(CurrencyMgr::Instance().Gold()));
}

void Guide(Console& c, Console::Args args) {
  if (args.size() == 1 && args[0] == "skip") {
    Send::SendMsg(SendType::SkipGudie);
    return c.Ok("step=" + Text(GuideMgr::Instance().GuideID()));
  }
  if (!args.empty()) return c.Error("usage: guide [skip]");
  c.out() << GuideMgr::Instance().GuideID() << '\n';
}

// The collect button of an achievement's row.
void Achieve(Console& c, Console::Args args) {
  int32_t index = 0;
  if (!ParseId(args, index)) return c.Error("usage: achieve INDEX");
  for (AchievementData* data : AchievementMgr::Instance().AllData()) {
    if (data->refAchievement->Index != index) continue;
    if (data->State() != AchievementState::Doing) return c.Error("achievement " + args[0] + " is closed");
    if (!data->CanComplete())
      return Refuse(c, "not reached: " + Text(data->CurValue()) + "/" + Text(data->GetCondition()));
    data->Complete();
    return c.Ok("profit=" + Text(static_cast<double>(data->achInfo->TotalProfit)));
  }
  c.Error("no achievement " + args[0]);
}

// A boost of the boost table row INDEX, bought and started as the shop does
// (the shop's price comes with the shop).
void Boost(Console& c, Console::Args args) {
  int32_t index = 0;
  if (!ParseId(args, index)) return c.Error("usage: boost INDEX");
  BoostMgr& boosts = BoostMgr::Instance();
  if (!boosts.GetInfo(index)) return c.Error("no boost " + args[0]);
  boosts.AddBoost(index, true, true);
  c.Ok("boostMul=" + Text(static_cast<double>(boosts.GetTotalMul())));
}

UpgradeInfo* ListedResearch(int32_t index) {
  UpgradeMgr& research = UpgradeMgr::Instance();
  for (UpgradeType type : {UpgradeType::Common, UpgradeType::Epic})
    for (UpgradeInfo* info : research.GetTypeList(type))
      if (info->refUpgrade->Index == index) return info;
  return nullptr;
}

// A research entry's buy button, or with `free` its ad button.
void Research(Console& c, Console::Args args) {
  int32_t index = 0;
  bool free = args.size() == 2 && args[1] == "free";
  if (args.empty() || args.size() > 2 || (args.size() == 2 && !free) ||
      !engine::TryParseInt32(args[0], index))
    return c.Error("usage: research INDEX [free]");
  UpgradeInfo* info = ListedResearch(index);
  if (!info) return c.Error("no research " + args[0] + " in the research window of this factory");
  if (!info->IsUnLock()) return c.Error("research " + args[0] + " is locked");
  if (info->IsMax()) return c.Error("research " + args[0] + " is at its maximum");
  bool common = info->refUpgrade->UpgradeType == UpgradeType::Common;
  if (free) {
    if (!common || info->CanFreeUpgradeCount() < 1)
      return c.Error("research " + args[0] + " offers no free level");
    info->Upgrade(true);
    return c.Ok("level=" + Text(info->Lv()));
  }
  if (!info->CanUpgrade())
    return Refuse(c, std::string(common ? "not enough stars" : "not enough diamonds") + " for " +
                         ToolMgr::ACNum(info->GetCost()));
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double before = common ? currency.Star() : currency.Diamond();
  info->Upgrade(false);
  double after = common ? currency.Star() : currency.Diamond();
  c.Ok("paid=" + Text(before - after) + " level=" + Text(info->Lv()));
}

// The CEO window's hire button.
void Hire(Console& c, Console::Args args) {
  if (!args.empty()) return c.Error("usage: hire");
  CEOMgr& ceos = CEOMgr::Instance();
  if (!ceos.HasCEOLock()) return c.Error("no CEO left to hire");
  if (!ceos.CanHire(0)) return Refuse(c, "Not much diamonds");
  std::vector<int32_t> before;
  for (const auto& info : ceos.InfoList()) before.push_back(info->Lv());
  double diamonds = CurrencyMgr::Instance().Diamond();
  ceos.RandomHire(false);
  std::string hired;
  for (size_t i = 0; i < before.size(); ++i)
    if (ceos.InfoList()[i]->Lv() != before[i]) hired = Text(ceos.InfoList()[i]->refCEO->Index);
  c.Ok("ceo=" + hired + " paid=" + Text(diamonds - CurrencyMgr::Instance().Diamond()));
}

// The level-up button of a hired CEO's entry.
void Ceo(Console& c, Console::Args args) {
  int32_t index = 0;
  if (!ParseId(args, index)) return c.Error("usage: ceo INDEX");
  for (const auto& info : CEOMgr::Instance().InfoList()) {
    if (info->refCEO->Index != index) continue;
    if (info->Lv() < 1) return c.Error("CEO " + args[0] + " is not hired");
    if (info->Lv() > 4) return c.Error("CEO " + args[0] + " is at its maximum level");
    if (!info->CanUpgrade()) return Refuse(c, "Not much diamonds");
    double diamonds = CurrencyMgr::Instance().Diamond();
    info->Upgrade(false);
    return c.Ok("level=" + Text(info->Lv()) + " paid=" + Text(diamonds - CurrencyMgr::Instance().Diamond()));
  }
  c.Error("no CEO " + args[0]);
}

// Test and debugging grants: straight onto the currency, counted by no mission.
bool ParseAmount(Console& c, Console::Args args, std::string_view usage, double& amount) {
  if (args.size() != 1 || !engine::TryParseDouble(args[0], amount) || !std::isfinite(amount) || amount < 0 ||
      amount > 1e300) {
    c.Error(std::string("usage: ") + std::string(usage) + " (0 to 1e300)");
    return false;
  }
  return true;
}

void AddCash(Console& c, Console::Args args) {
  double amount = 0;
  if (!ParseAmount(c, args, "addcash N", amount)) return;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  currency.SetGold(currency.Gold() + amount);
  c.Ok("cash=" + Text(currency.Gold()));
}

void AddDiamond(Console& c, Console::Args args) {
  double amount = 0;
  if (!ParseAmount(c, args, "adddiamond N", amount)) return;
  CurrencyMgr::Instance().AddDiamond(amount);
  c.Ok("diamond=" + Text(CurrencyMgr::Instance().Diamond()));
}

void AddStar(Console& c, Console::Args args) {
  double amount = 0;
  if (!ParseAmount(c, args, "addstar N", amount)) return;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  currency.SetStar(currency.Star() + amount);
  c.Ok("star=" + Text(currency.Star()));
}

// The new-floor window's OK button, for the oldest announcement waiting.
void NewFloorOk(Console& c, Console::Args args) {
  if (!args.empty()) return c.Error("usage: newfloor-ok");
  std::optional<NewFloorInfo> info = NewFloorQueue::Instance().OnOkClick();
  if (!info) return c.Error("no new-floor announcement is waiting");
  c.Ok(std::string(info->isItem ? "product=" : "floor=") + Text(info->Index) +
       " waiting=" + Text(static_cast<int32_t>(NewFloorQueue::Instance().Pending().size())));
}

}  // namespace

void RegisterEconomyCommands(Console& console) {
  console.Register("unlock", "unlock FLOOR_ID  the factory panel's unlock (or build permit) button", Unlock);
  console.Register("upgrade", "upgrade FLOOR_ID  a floor's level-up button", Upgrade);
  console.Register("skip", "skip FLOOR_ID diamond|ad  skip a running build", Skip);
  console.Register("reset", "reset FLOOR_ID  reset a floor at level 25 (the reset window's ad)", Reset);
  console.Register("arm", "arm FACTORY_ID  the robotic arm's level-up button", Arm);
  console.Register("collect", "collect  the collect button of the current factory's coin pile", Collect);
  console.Register("guide", "guide [skip]  print the tutorial step, or skip the tutorial", Guide);
  console.Register("achieve", "achieve INDEX  collect a reached achievement", Achieve);
  console.Register("boost", "boost INDEX  start a boost of that boost table row", Boost);
  console.Register("research", "research INDEX [free]  buy a research level (free: the ad button)", Research);
  console.Register("hire", "hire  hire a random CEO", Hire);
  console.Register("ceo", "ceo INDEX  level up a hired CEO", Ceo);
  console.Register("addcash", "addcash N  add cash", AddCash);
  console.Register("adddiamond", "adddiamond N  add diamonds", AddDiamond);
  console.Register("addstar", "addstar N  add stars", AddStar);
  console.Register("newfloor-ok", "newfloor-ok  confirm the oldest new-floor announcement", NewFloorOk);
  AddEconomyState(console);
}

}  // namespace bw::app
