/*
 * Plays the production of the factory on screen frame by frame. Step pays income as whole coins
 * through a message and lets products ride past the floors, crediting their stars straight to the
 * currency. Between frames, messages refresh the profits that Step reads and queue newly opened
 * floors until TakeOpenedFloors drains them.
 */
#include "scene_stand_in.h"

#include <cmath>

#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "engine/random/random.h"
#include "refdata/achievement_type.h"
#include "refdata/ref_product.h"

namespace bw::balance {

SceneStandIn::SceneStandIn() {
  // Runs upwards because each level first copies the one below, which must already be filled in.
  for (int32_t level = 1; level <= 10; ++level) {
    levels_[level] = levels_[level - 1];
    for (const auto& entry : RefProduct::cacheMap)
      if (entry.row->Level == level) {
        levels_[level] = {entry.row->Count, entry.row->Star};
        break;
      }
  }
  subs_.Add<&SceneStandIn::OnProfitChange>(SendType::ResearchRefresh, this);
  subs_.Add<&SceneStandIn::OnProfitChange>(SendType::AchievementProfitChange, this);
  subs_.Add<&SceneStandIn::OnProfitChange>(SendType::CEOUpgrade, this);
  subs_.Add<&SceneStandIn::OnShowNewFloor>(SendType::ShowNewFloor, this);
}

void SceneStandIn::RefreshProfit(FactoryInfo& factory) {
  for (const auto& floor : factory.FloorDic()) floor->RefreshProfit();
  factory.RoboticInfo->RefreshProfit();
}

void SceneStandIn::Step(float dt) {
  FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  // The production point emits nothing until the factory counts an open floor.
  if (!factory || !factory->IsUnlock()) return;
  // Double speed runs the arm and every floor's cycle twice as fast: twice the
  // products, each worked twice as often.
  float speed = BoostMgr::Instance().DoubleSpeed ? 2.0f : 1.0f;
  // With an income of 10, double speed and a frame of 0.1 s this adds 10 * 4 * 0.1 = 4 coins. The
  // fraction left over is not tied to a factory: after a switch it counts towards the next one on
  // screen.
  unpaid_ += factory->CountSecondIncome() * static_cast<double>(speed * speed * dt);
  double whole = std::floor(unpaid_);
  if (whole >= 1.0) {
    unpaid_ -= whole;
    Send::SendMsg(SendType::AddCoin, {factory->FactoryID, whole});
  }
  productTime_ += dt * speed;
  const float interval = factory->RoboticInfo->ProduceTime();
  double stars = 0.0;
  // One long frame can pack several products: 1 s at double speed with an interval of 0.5 s packs
  // four. An interval of zero would never end the loop, hence the first test.
  while (interval > 0.0f && productTime_ >= interval) {
    productTime_ -= interval;
    stars += PackProduct(*factory, speed);
  }
  // The frame's packed products credit their stars together: one save instead of several.
  if (stars > 0.0) {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetStar(currency.Star() + stars);
  }
}

// Level and count carry over from floor to floor, so the order of FloorDic affects the level
// reached.
double SceneStandIn::PackProduct(FactoryInfo& factory, float speed) {
  int32_t level = 1;
  int32_t count = 0;
  for (const auto& floor : factory.FloorDic()) {
    if (floor->State != FloorState::Unlock || floor->productTime <= 0.0f) continue;
    // A product stays about a second within a floor's reach, which cycles once per productTime.
    float works = speed / floor->productTime;
    int32_t hits = static_cast<int32_t>(works);
    if (engine::Random::Value() < works - static_cast<float>(hits)) ++hits;
    for (int32_t i = 0; i < hits; ++i) {
      count += floor->Attack;
      if (count < levels_[level].count) continue;
      // The surplus is dropped, so one hit raises at most one level. With a threshold of 10 and an
      // Attack of 7, the second hit reaches 14, levels up and starts again from 0.
      count = 0;
      if (level <= 9) ++level;
      factory.CheckProductLevel(level);
    }
  }
  Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, level, int32_t{1}, factory.FactoryID});
  ++packed_;
  return levels_[level].star * static_cast<double>(BoostMgr::Instance().GetTotalMul());
}

// Refreshes only the factory on screen, the one Step reads.
void SceneStandIn::OnProfitChange(Payload) {
  if (FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory()) RefreshProfit(*factory);
}

void SceneStandIn::OnShowNewFloor(Payload objs) {
  if (std::optional<FloorInfo*> floor = PayloadArg<FloorInfo*>(objs, 0, "balance.OnShowNewFloor"))
    opened_.push_back(*floor);
}

std::vector<FloorInfo*> SceneStandIn::TakeOpenedFloors() {
  // Swapping empties the queue as it is read, so each queued entry is handed out once.
  std::vector<FloorInfo*> taken;
  taken.swap(opened_);
  return taken;
}

}  // namespace bw::balance
