/*
 * Turns the factory controls into changes of the factory's data and messages to the rest of the
 * game. The arm upgrade and the coin collect change the data here, whereas the world arrows only
 * send a message and then report the current factory id. The arm and the collect button also
 * finish a tutorial step when the guide stands at exactly that step.
 */
#include "actions/factory_actions.h"

#include <optional>
#include <string>

#include "actions/on_screen.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/text/number_text.h"
#include "features/guide_mgr.h"
#include "scene/factory_view_mgr.h"
#include "scene/game_sounds.h"

namespace bw::actions {

namespace {

using engine::ToText;

// The tutorial steps these controls finish.
constexpr int32_t kCollectStep = 2;
constexpr int32_t kArmStep = 3;
// Coins that fly from the pile to the cash counter on a collect.
constexpr int32_t kCollectShowerCoins = 12;

// Sends FinishGuide only while the guide is at `step`, so an upgrade or a collect made at any
// other time leaves the tutorial where it is.
void FinishGuideStep(int32_t step) {
  if (GuideMgr::Instance().GuideID() == step) Send::SendMsg(SendType::FinishGuide);
}

std::string CurrentFactoryText() { return "factory=" + ToText(FactoryMgr::Instance().CurFactoryID()); }

}  // namespace

ActionResult UpgradeArm(int32_t factoryID) {
  FactoryInfo* factory = FindFactory(factoryID);
  if (!factory) return Unavailable("no factory " + ToText(factoryID));
  // The factory may exist and still not be the current one, and then its arm has no button to
  // press.
  if (std::optional<std::string> hidden = NotOnScreen(factoryID, "the arm of factory " + ToText(factoryID)))
    return Unavailable(*hidden);
  RoboticInfo& arm = *factory->RoboticInfo;
  if (arm.IsMax()) return Refused("Max");
  if (!arm.CanUpgrade()) return Refused("not enough cash for " + ToolMgr::ACNum(arm.GetUpgradeCost()));
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Read before TryUpgrade, because the price is reported as a difference: 500 before and 380
  // after gives paid=120.
  double before = currency.Gold();
  arm.TryUpgrade();
  FactoryViewMgr::Instance().ArmLevelUp(factoryID);
  FinishGuideStep(kArmStep);
  double paid = before - currency.Gold();
  GameSounds::Play(GameSounds::LevelUp);
  return Done(paid, "paid=" + ToText(paid) + " level=" + ToText(arm.Level()));
}

ActionResult CollectCoin(engine::Vector3 flyFrom) {
  FactoryInfo* factory = FindFactory(FactoryMgr::Instance().CurFactoryID());
  if (!factory) return Unavailable("no current factory");
  // Sent even for an empty pile, so such a press still counts as Done and reports collected=0.
  Send::SendMsg(SendType::FactoryCoinCollect);
  // Kept in a local because the collect empties the pile, and the answer has to report what was
  // there before.
  double pile = factory->Coin();
  if (pile > 0.0) {
    factory->CollectCoin();
    FinishGuideStep(kCollectStep);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, flyFrom, kCollectShowerCoins});
  }
  Send::SendMsg(SendType::FactoryCoinChange, {factory->FactoryID});
  return Done(0.0, "collected=" + ToText(pile > 0.0 ? pile : 0.0) +
                       " cash=" + ToText(CurrencyMgr::Instance().Gold()));
}

ActionResult NextFactory() {
  if (!FactoryMgr::Instance().IsShowNextWorld()) return Unavailable("no next factory to go to");
  Send::SendMsg(SendType::NextFactory);
  // The id is read after the message has been sent, so the text tells where the player stands at
  // that moment.
  return Done(0.0, CurrentFactoryText());
}

ActionResult PreviousFactory() {
  if (!FactoryMgr::Instance().IsShowPreWorld()) return Unavailable("no previous factory to go back to");
  Send::SendMsg(SendType::ShowTopPanel);
  Send::SendMsg(SendType::PreFactory);
  return Done(0.0, CurrentFactoryText());
}

}  // namespace bw::actions
