/*
 * Keeps one BoostInfo per table row and one BoostTimer per boost type, and turns the running
 * timers into a single income multiplier. Update advances the timers first, then the pacing of the
 * flying bonus, auto-collect and double speed, which are plain flags with elapsed-time counters in
 * this object. Messages switch those flags on and off, and research or achievement changes refresh
 * how long the two effects last. Timers call back into SetTotalMul when they start or end, so the
 * sum is not recomputed each frame.
 */
#include "economy/boost_mgr.h"

#include <algorithm>
#include <array>

#include "core/send.h"
#include "economy/economy_hooks.h"
#include "economy/upgrade_mgr.h"
#include "engine/math/rounding.h"
#include "engine/random/random.h"
#include "engine/text/number_format.h"
#include "refdata/ref_boost.h"

namespace bw {

namespace {

constexpr BoostType kBoostTypes[] = {BoostType::Boost_x2,   BoostType::Boost_x4,   BoostType::Boost_x5,
                                     BoostType::Boost_x10,  BoostType::Boost_x20,  BoostType::Boost_x50,
                                     BoostType::Boost_x100, BoostType::Boost_x500, BoostType::Boost_x1000};

}  // namespace

// The timers must exist before the sum is taken. A timer restored with time left marks itself in
// use without telling the manager, so this SetTotalMul call is what brings boosts from an earlier
// session back into the multiplier.
void BoostMgr::Init() {
  InitList();
  SetTotalMul();
  InitMsg();
  RefreshProfit();
}

void BoostMgr::InitList() {
  // Built anew on every start-up: a second one in the same process (tests, a restart)
  // must not keep rows of tables that were loaded again.
  infoList.clear();
  timerList.clear();
  for (const auto& entry : RefBoost::cacheMap)
    infoList.push_back(std::make_unique<BoostInfo>(entry.row.get()));
  for (BoostType type : kBoostTypes) timerList.push_back(std::make_unique<BoostTimer>(type));
}

void BoostMgr::InitMsg() {
  subs_.Add<&BoostMgr::OnSaveGame>(SendType::SaveGame, this);
  subs_.Add<&BoostMgr::OnHideFlyReward>(SendType::HideFlyReward, this);
  subs_.Add<&BoostMgr::OnUpgradeRefresh>(SendType::ResearchRefresh, this);
  subs_.Add<&BoostMgr::OnAchievementProfitChange>(SendType::AchievementProfitChange, this);
  subs_.Add<&BoostMgr::AutoCollectOpen>(SendType::AutoCollectOpen, this);
  subs_.Add<&BoostMgr::SpeedBoostOpen>(SendType::SpeedBoostOpen, this);
}

void BoostMgr::ClearMsg() { subs_.Clear(); }

// Handlers go first, so no message reaches the emptied lists. TotalMul becomes 0, not 1, so the
// next SetTotalMul sees a change and sends its message even when no boost runs; GetTotalMul reads
// that 0 as 1.
void BoostMgr::Clear() {
  ClearMsg();
  infoList.clear();
  timerList.clear();
  TotalMul = 0.0f;
  AutoCollect = DoubleSpeed = IsShowFly = false;
  collectTime = lastCollectTime = extraAutoTime = 0.0f;
  offsetCollectTime = 1.0f;
  speedTime = extraSpeedTime = curShowFlyTime = 0.0f;
}

void BoostMgr::Update(float deltaTime) {
  for (const auto& timer : timerList) timer->Update(deltaTime);
  UpdateFlyTime(deltaTime);
  UpdateAutoCollect(deltaTime);
  UpdateSpeed(deltaTime);
}

// Multipliers add up: x2 and x5 running together give 7, and none running gives 1. The message
// goes out only when the result differs from the last one.
void BoostMgr::SetTotalMul() {
  float sum = 0.0f;
  for (const auto& timer : timerList)
    if (timer->inUse) sum += timer->multiple;
  float value = sum == 0.0f ? 1.0f : sum;
  if (value != TotalMul) {
    TotalMul = value;
    Send::SendMsg(SendType::TotalBoostMulChange);
  }
}

std::optional<std::string> BoostMgr::GetBoostMulDes() const {
  if (TotalMul <= 1.0f) return std::nullopt;
  return "x" + engine::FormatGeneral7(TotalMul);
}

void BoostMgr::AddBoost(int32_t index, bool use, bool showTip) {
  BoostInfo* info = GetInfo(index);
  if (!info) return;
  // Stock is raised first because Use spends from it, so a boost used at once still passes through
  // the backpack.
  info->Add(showTip);
  if (use) info->Use(1);
}

BoostInfo* BoostMgr::GetInfo(int32_t index) const {
  for (const auto& info : infoList)
    if (info->index == index) return info.get();
  return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) const {
  for (const auto& timer : timerList)
    if (timer->type == type) return timer.get();
  return nullptr;
}

void BoostMgr::AddTime(BoostType type, int64_t seconds) {
  if (BoostTimer* timer = GetTimer(type)) timer->AddTime(seconds);
}

std::vector<std::pair<float, int64_t>> BoostMgr::GetUseTimeDic() const {
  std::vector<std::pair<float, int64_t>> entries;
  // Both stamps are Unix seconds: an end of 1000 and a last save at 400 leave 600. A timer with no
  // save stamp, or one that had already ended at the save, is left out.
  for (const auto& timer : timerList)
    if (timer->LastTime() != 0 && timer->LastTime() < timer->TotalTime())
      entries.emplace_back(timer->multiple, timer->TotalTime() - timer->LastTime());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  return entries;
}

int32_t BoostMgr::GetCollectTime() const {
  // With 120 extra seconds the limit is 720, so 90.5 seconds elapsed show as 629.
  return engine::ToInt32Trunc(extraAutoTime + MAX_COLLEC_TIME - collectTime);
}

int32_t BoostMgr::GetSpeedTime() const {
  return engine::ToInt32Trunc(extraSpeedTime + MAX_SPEED_TIME - speedTime);
}

void BoostMgr::TotalCollect() { Send::SendMsg(SendType::CollectCoin); }

// The profits are scaled by 60 to match the counters in seconds. The update methods read the
// limits every frame, so a change also lengthens or shortens an effect that is already running.
void BoostMgr::RefreshProfit() {
  UpgradeMgr& research = UpgradeMgr::Instance();
  extraAutoTime = research.GetProfit(ProfitType::AutoCollectTime, 1) * 60.0f;
  extraSpeedTime = research.GetProfit(ProfitType::BoostTime, 1) * 60.0f;
}

void BoostMgr::QuitGame() {
  for (const auto& timer : timerList) timer->QuitGame();
}

FlyRewardType BoostMgr::DrawFlyReward() const {
  std::array<FlyRewardType, 3> offers{FlyRewardType::Coin, FlyRewardType::Boost, FlyRewardType::AutoCollect};
  size_t count = 0;
  // Offers that remain are packed to the front of the same array; the write index never passes the
  // read position, so no unread offer is lost. With double speed on, Coin and AutoCollect fill
  // slots 0 and 1 and the draw uses a count of 2. Coin is never filtered out, so the count is at
  // least 1.
  for (FlyRewardType type : offers)
    if (!(type == FlyRewardType::AutoCollect && AutoCollect) &&
        !(type == FlyRewardType::Boost && DoubleSpeed))
      offers[count++] = type;
  return offers[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(count)))];
}

void BoostMgr::UpdateFlyTime(float deltaTime) {
  if (IsShowFly) return;
  curShowFlyTime += deltaTime;
  // Time keeps adding up while the guide is unfinished, so a bonus that is already due appears on
  // the first update after the guide ends.
  if (curShowFlyTime >= MAX_SHOW_FLY_TIME && EconomyHooks::IsFinishGuide()) {
    curShowFlyTime = 0.0f;
    IsShowFly = true;
    Send::SendMsg(SendType::ShowFlyReward);
  }
}

void BoostMgr::UpdateAutoCollect(float deltaTime) {
  if (!AutoCollect) return;
  collectTime += deltaTime;
  // At most one collection happens per frame, and the next interval is measured from this frame,
  // so long frames are not made up for.
  if (collectTime - lastCollectTime >= offsetCollectTime) {
    lastCollectTime = collectTime;
    TotalCollect();
  }
  if (collectTime >= extraAutoTime + MAX_COLLEC_TIME) {
    collectTime = 0.0f;
    lastCollectTime = 0.0f;
    AutoCollect = false;
    // The manager subscribes to this message too: its own handler clears the flag again and sends
    // FactoryCoinCollect, so the end of the effect takes the same path as a switch-off from
    // elsewhere.
    Send::SendMsg(SendType::AutoCollectOpen, {false});
  }
}

void BoostMgr::UpdateSpeed(float deltaTime) {
  if (!DoubleSpeed) return;
  speedTime += deltaTime;
  if (speedTime >= extraSpeedTime + MAX_SPEED_TIME) {
    speedTime = 0.0f;
    DoubleSpeed = false;
    Send::SendMsg(SendType::SpeedBoostOpen, {false});
  }
}

// Every save stamps all timers, which is the moment GetUseTimeDic measures the remaining time
// from.
void BoostMgr::OnSaveGame(Payload) { QuitGame(); }

void BoostMgr::OnHideFlyReward(Payload) { IsShowFly = false; }

void BoostMgr::OnUpgradeRefresh(Payload) { RefreshProfit(); }

void BoostMgr::OnAchievementProfitChange(Payload) { RefreshProfit(); }

void BoostMgr::AutoCollectOpen(Payload objs) {
  std::optional<bool> on = PayloadArg<bool>(objs, 0, "BoostMgr.AutoCollectOpen");
  if (!on) return;
  // Only the flag changes; collectTime is kept, so an effect switched off early continues from its
  // elapsed time when opened again.
  AutoCollect = *on;
  Send::SendMsg(SendType::FactoryCoinCollect);
}

void BoostMgr::SpeedBoostOpen(Payload objs) {
  std::optional<bool> on = PayloadArg<bool>(objs, 0, "BoostMgr.SpeedBoostOpen");
  if (!on) return;
  DoubleSpeed = *on;
}

}  // namespace bw
