/*
 * Gathers what one factory's floors earn into a pile and moves that pile to the player's cash on
 * request. Boosts are applied when coins enter the pile, not when they are collected. Floors
 * change their own level and state, while the count of open floors rises only through UnlockFloor,
 * so the two can differ until an announcement is confirmed. FloorsPerSecondIncome is a stored sum
 * that must be refreshed after a floor's income changes.
 */
#include "economy/factory_info.h"

#include "core/local_save.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/new_floor_info.h"
#include "economy/new_floor_queue.h"
#include "economy/offline_mgr.h"
#include "engine/math/rounding.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_product.h"

namespace bw {

// FactoryID is declared before coinKey_, so it is already set when GetSaveKey reads it here.
FactoryInfo::FactoryInfo(int32_t factoryID, const std::vector<const RefFloor*>& rows)
    : FactoryID(factoryID), coinKey_(GetSaveKey(FACTORY_COIN_KEY)) {
  Util::TryDoubleParse(LocalSave::GetString(coinKey_, "0"), m_coin);
  m_count = LocalSave::GetInt(GetSaveKey(FACTORY_FLOOR_KEY), 0);
  m_productLevel = LocalSave::GetInt(GetSaveKey(PRODUCT_MAX_LEVEL), 1);
  // The arm must exist before RefreshSecondIncome below, because each open floor divides its gain
  // by the arm's ProduceTime.
  RoboticInfo = std::make_unique<bw::RoboticInfo>(this);
  InitFloorInfoDic(rows);
  RefreshSecondIncome();
}

std::string FactoryInfo::GetSaveKey(std::string_view keyName) const {
  // The ID follows the key name directly: factory 3 saves its pile under
  // "Factory_FACTORY_COIN_KEY3".
  return engine::Format("Factory_{0}", std::string(keyName) + engine::ToText(FactoryID));
}

void FactoryInfo::InitFloorInfoDic(const std::vector<const RefFloor*>& rows) {
  for (const RefFloor* row : rows) floorDic.push_back(std::make_unique<FloorInfo>(this, row));
}

void FactoryInfo::SetCoin(double value) {
  m_coin = engine::RoundHalfEven(value);
  // Piles of factories that are not on screen change silently.
  if (IsCurrntChooseFactory()) Send::SendMsg(SendType::FactoryCoinChange, {FactoryID});
}

void FactoryInfo::SetCount(int32_t value) {
  m_count = value;
  LocalSave::SetInt(GetSaveKey(FACTORY_FLOOR_KEY), value);
}

void FactoryInfo::SetProductLevel(int32_t value) {
  m_productLevel = value;
  LocalSave::SetInt(GetSaveKey(PRODUCT_MAX_LEVEL), value);
}

void FactoryInfo::AddCoin(double gain) {
  SetCoin(m_coin + static_cast<double>(BoostMgr::Instance().GetTotalMul()) * gain);
}

void FactoryInfo::CollectCoin() {
  // Credits the pile before SetCoin clears it; the amount also counts toward the earn mission.
  CurrencyMgr::Instance().AddCoin(m_coin);
  SetCoin(0.0);
}

void FactoryInfo::SaveData() { LocalSave::SetString(coinKey_, engine::FormatPattern(m_coin, "0")); }

void FactoryInfo::UnlockFloor(int32_t index) {
  // The count never falls: confirming floor 3 when 5 are counted changes nothing.
  if (index > m_count) SetCount(index);
}

void FactoryInfo::AnnounceUnconfirmedFloors() const {
  for (const auto& floor : floorDic)
    if (floor->State == FloorState::Unlock && floor->Index > m_count)
      NewFloorQueue::Announce(NewFloorInfo(false, FactoryID, floor->Index, 0.0));
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int32_t floorID) const {
  for (const auto& floor : floorDic)
    if (floor->RefFloor->FloorID == floorID) return floor.get();
  return nullptr;
}

FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
  if (isUnlock) {
    FloorInfo* last = nullptr;
    for (const auto& floor : floorDic)
      if (floor->State == FloorState::Unlock) last = floor.get();
    return last;
  }
  for (const auto& floor : floorDic)
    if (floor->State != FloorState::Unlock) return floor.get();
  return nullptr;
}

bool FactoryInfo::IsFinished() const {
  // The prestige needed grows with the position: floor 3 must be at level 25 with prestige 3 or
  // more, floor 10 with prestige 10.
  for (const auto& floor : floorDic)
    if (floor->Level() < MAX_FLOOR_LEVEL || floor->PrestigeLv() < floor->Index) return false;
  return true;
}

void FactoryInfo::CheckProductLevel(int32_t level) {
  if (level <= m_productLevel) return;
  SetProductLevel(level);
  const RefProduct* product = RefProduct::GetRef(level);
  const NewFloorInfo info(true, FactoryID, level, product ? product->Star : 0.0);
  // The message carries the address of a local, so a receiver must copy what it needs before
  // SendMsg returns.
  Send::SendMsg(SendType::SetItemBubble, {&info});
}

double FactoryInfo::CountSecondIncome() const {
  double sum = 0.0;
  for (const auto& floor : floorDic)
    if (floor->Level() >= 1) sum += floor->GetPerSecondIncome();
  return sum;
}

void FactoryInfo::RefreshSecondIncome() { FloorsPerSecondIncome = CountSecondIncome(); }

void FactoryInfo::RefreshFloorData() {
  for (const auto& floor : floorDic) floor->RefreshData();
}

void FactoryInfo::Update(float speedMul, float deltaTime) {
  for (const auto& floor : floorDic) floor->Update(speedMul, deltaTime);
}

void FactoryInfo::OffTimeGain(int64_t offTime) {
  // Without time away or income the pile stays as it is and no coin message goes out.
  if (offTime <= 0 || FloorsPerSecondIncome <= 0.0) return;
  OfflineMgr& offline = OfflineMgr::Instance();
  // The boost reward already holds each period's multipliers: AddCoin would apply the running one again.
  SetCoin(m_coin + offline.CountBoostReward(FloorsPerSecondIncome, offTime) *
                       static_cast<double>(offline.GetOffTimeRewardMul()));
}

bool FactoryInfo::IsCurrntChooseFactory() const {
  return FactoryMgr::Instance().IsCurrntChooseFactory(FactoryID);
}

}  // namespace bw
