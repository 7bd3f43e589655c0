/*
 * Turns the live economy into nested JSON each time the registered state writer runs. WriteEconomy
 * reads the currency, guide, factory and boost singletons, then walks the factories; FactoryJson
 * adds the arm and walks the floors, and FloorJson fills one entry per floor. The code only reads
 * game state and keeps none of its own. The JSON type is ordered, so the order of the assignments
 * is the order of the keys in the output.
 */
#include "app/economy_state.h"

#include <nlohmann/json.hpp>
#include <string>

#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "features/guide_mgr.h"
#include "refdata/ref_floor.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

Json FloorJson(const FloorInfo& floor) {
  Json f;
  f["id"] = floor.RefFloor->FloorID;
  f["index"] = floor.Index;
  f["state"] = std::string(FloorStateName(floor.State));
  f["level"] = floor.Level();
  f["prestige"] = floor.PrestigeLv();
  f["gain"] = floor.gain;
  f["productTime"] = floor.productTime;
  f["unlockCost"] = floor.GetUnlockCost();
  f["upgradeCost"] = floor.GetUpgradeCost();
  f["unlockTime"] = floor.UnlockTime();
  f["totalUnlockTime"] = floor.TotalUnlockTime;
  f["attack"] = floor.Attack;
  return f;
}

Json FactoryJson(const FactoryInfo& factory) {
  Json f;
  f["id"] = factory.FactoryID;
  f["coin"] = factory.Coin();
  f["count"] = factory.Count();
  f["productLevel"] = factory.ProductLevel();
  f["income"] = factory.FloorsPerSecondIncome;
  // The arm is dereferenced unchecked, so a factory must have its RoboticInfo by the time the
  // state is written.
  const RoboticInfo& arm = *factory.RoboticInfo;
  f["arm"] = {
      {"level", arm.Level()}, {"produceTime", arm.ProduceTime()}, {"upgradeCost", arm.GetUpgradeCost()}};
  // Starting from an explicit array makes a factory without floors print [] rather than null.
  Json floors = Json::array();
  for (const auto& floor : factory.FloorDic()) floors.push_back(FloorJson(*floor));
  f["floors"] = std::move(floors);
  return f;
}

void WriteEconomy(Json& s) {
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  const FactoryMgr& factories = FactoryMgr::Instance();
  const BoostMgr& boosts = BoostMgr::Instance();
  s["cash"] = currency.Gold();
  s["diamond"] = currency.Diamond();
  s["star"] = currency.Star();
  s["guide"] = GuideMgr::Instance().GuideID();
  s["world"] = factories.CurWorldID();
  s["currentFactory"] = factories.CurFactoryID();
  s["totalPerSecondIncome"] = factories.TotalPerSecondIncome;
  s["boostMul"] = boosts.GetTotalMul();
  s["autoCollect"] = boosts.AutoCollect;
  s["doubleSpeed"] = boosts.DoubleSpeed;
  // An array from the start, for the same reason as the floors: no factories gives [].
  Json list = Json::array();
  for (const auto& factory : factories.Factories()) list.push_back(FactoryJson(*factory));
  s["factories"] = std::move(list);
}

}  // namespace

void AddEconomyState(Console& console) { console.AddStateWriter(WriteEconomy); }

}  // namespace bw::app
