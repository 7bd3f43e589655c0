/*
 * Groups the floor table into factories, remembers which one is on screen, and turns game messages
 * into calls on them. Coins are added to the factory named in the message, while collecting
 * empties only the current one. A change in a floor's income comes back as
 * TrySetTotalSecondIncome, which sums all the floors again into TotalPerSecondIncome. CEOMgr and
 * UpgradeMgr need their data before Init, since the floors read bonuses from both as they are
 * built.
 */
#include "economy/factory_mgr.h"

#include <algorithm>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/economy_hooks.h"
#include "economy/floor_state.h"
#include "economy/upgrade_mgr.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_map.h"
#include "refdata/ref_world.h"

namespace bw {

void FactoryMgr::Init() {
  m_curFactoryID = LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, 1);
  m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, 100);
  m_showNextWorld = LocalSave::GetBool(SHOW_NEXT_WORLD, false);
  InitRefWorld();
  InitDic();
  for (const auto& factory : factoryDic) factory->AnnounceUnconfirmedFloors();
  // Subscribes last: floors send TrySetTotalSecondIncome from their constructors, and InitDic
  // takes the total itself once the list is complete.
  InitMsg();
}

void FactoryMgr::InitRefWorld() { RefWorld = bw::RefWorld::GetRef(m_curWorldID); }

void FactoryMgr::InitDic() {
  // Built anew on every start-up: a second one in the same process (tests, a restart)
  // must not keep rows of tables that were loaded again.
  factoryDic.clear();
  std::vector<std::pair<int32_t, std::vector<const RefFloor*>>> groups;
  for (const auto& entry : RefFloor::cacheMap) {
    const RefFloor* row = entry.row.get();
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == row->Factory; });
    // Growing the vector invalidates iterators, so group is taken again from insert. Rows of one
    // factory need not be adjacent in the table, and they keep their order.
    if (group == groups.end()) group = groups.insert(groups.end(), {row->Factory, {}});
    group->second.push_back(row);
  }
  for (const auto& [factoryID, rows] : groups)
    factoryDic.push_back(std::make_unique<FactoryInfo>(factoryID, rows));
  RefreshTotalPerSecondIncome();
}

void FactoryMgr::InitMsg() {
  subs_.Add<&FactoryMgr::SaveGame>(SendType::SaveGame, this);
  subs_.Add<&FactoryMgr::OnAddCoin>(SendType::AddCoin, this);
  subs_.Add<&FactoryMgr::OnCEOUpgrade>(SendType::CEOUpgrade, this);
  subs_.Add<&FactoryMgr::OnCollectCoin>(SendType::CollectCoin, this);
  subs_.Add<&FactoryMgr::OnTrySetTotalSecondIncome>(SendType::TrySetTotalSecondIncome, this);
  subs_.Add<&FactoryMgr::OnUnlockFloorSuccess>(SendType::UnlockFloorSuccess, this);
}

void FactoryMgr::ClearMsg() { subs_.Clear(); }

void FactoryMgr::Clear() {
  ClearMsg();
  factoryDic.clear();
  RefWorld = nullptr;
  InPortal = false;
  // Back to the member's starting value; the current world and factory IDs are kept.
  TotalPerSecondIncome = 10.0;
}

void FactoryMgr::UpdateInfo(float deltaTime) {
  for (const auto& factory : factoryDic) factory->Update(1.0f, deltaTime);
}

void FactoryMgr::SetCurFactoryID(int32_t value) {
  // Set before the message, so listeners that call GetCurrentFactory get the new one.
  m_curFactoryID = value;
  LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, value);
  Send::SendMsg(SendType::FactoryChange);
}

void FactoryMgr::SetShowNextWorld(bool value) {
  m_showNextWorld = value;
  LocalSave::SetBool(SHOW_NEXT_WORLD, value);
  Send::SendMsg(SendType::ShowNextWorld);
}

FactoryInfo* FactoryMgr::GetFactoryInfoFromID(int32_t id) const {
  for (const auto& factory : factoryDic)
    if (factory->FactoryID == id) return factory.get();
  engine::Debug::LogError("FactoryInfo is null: " + engine::ToText(id));
  return nullptr;
}

int32_t FactoryMgr::GetNextFactoryID(bool isNext) const {
  if (isNext) {
    int32_t candidate = m_curFactoryID + 1;
    bool exists = false;
    const FactoryInfo* current = nullptr;
    for (const auto& factory : factoryDic) {
      if (factory->FactoryID == candidate) exists = true;
      if (factory->FactoryID == m_curFactoryID) current = factory.get();
    }
    // The next factory is offered only once the current one has a counted floor: from factory 2
    // with Count 0 the answer is 0, with Count 1 it is 3 if that factory exists.
    return exists && current && current->Count() > 0 ? candidate : 0;
  }
  int32_t candidate = m_curFactoryID - 1;
  // Stops at the world's first factory: with StartFactory 11, factory 12 leads back to 11, but
  // from 11 the candidate 10 is not above 10 and gives 0.
  int32_t floor = RefWorld ? RefWorld->StartFactory - 1 : 0;
  return candidate > floor ? candidate : 0;
}

bool FactoryMgr::IsShowNextWorld() const {
  // Goes by the next factory ID, not by the saved m_showNextWorld flag.
  if (GetNextFactoryID(true) == 0) return false;
  const FactoryInfo* current = GetCurrentFactory();
  return current && current->Count() >= 1 && EconomyHooks::IsFinishGuide();
}

bool FactoryMgr::IsShowPreWorld() const {
  return GetNextFactoryID(false) >= 1 && EconomyHooks::IsFinishGuide();
}

// Each factory's sum is taken again too: a research, CEO or arm change alters
// its floors' incomes without a level-up, and the income shown (and every
// reward sized from it) must not wait for one, or a restart would change it.
void FactoryMgr::RefreshTotalPerSecondIncome() {
  // Nothing on this path may send TrySetTotalSecondIncome, as its handler calls this method and
  // would recurse.
  double sum = 0.0;
  for (const auto& factory : factoryDic) {
    factory->RefreshSecondIncome();
    sum += factory->FloorsPerSecondIncome;
  }
  TotalPerSecondIncome = sum;
}

double FactoryMgr::FlyGold() const {
  float bonus = 1.0f + UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash, m_curWorldID);
  // An income of 50 per second with a research bonus of 0.2 gives 50 * 300 * 1.2 = 18000.
  return TotalPerSecondIncome * 300.0 * static_cast<double>(bonus);
}

const RefMap* FactoryMgr::GetMapFromID(int32_t id) const { return RefMap::GetRef(id); }

bool FactoryMgr::CheckAllComplete() {
  // From world 105 on the call itself is enough; UpgradeSuccess makes it only for a floor at level
  // 25 whose prestige has reached its position.
  if (m_curWorldID >= 105) {
    WorldLvUp();
    return true;
  }
  if (m_curWorldID != 104 || !RefWorld) return false;
  // Both ends count: StartFactory 41 and EndFactory 50 check offsets 0 to 9.
  for (int32_t i = 0; i <= RefWorld->EndFactory - RefWorld->StartFactory; ++i)
    if (!IsFactoryInfoFinish(i)) return false;
  WorldLvUp();
  return true;
}

bool FactoryMgr::IsFactoryInfoFinish(int32_t i) const {
  if (!RefWorld) return false;
  // i is an offset within the world, not a factory ID: with StartFactory 41, i = 2 means factory
  // 43.
  int32_t id = RefWorld->StartFactory + i;
  const FactoryInfo* factory = GetFacotryInfoFromID(id);
  if (!factory) {
    engine::Debug::LogError("factoryInfo is null : " + engine::ToText(id));
    return false;
  }
  return factory->IsFinished();
}

void FactoryMgr::WorldLvUp() { Send::SendMsg(SendType::TryResetWorld); }

bool FactoryMgr::IsLastFloorCanUnlock() const {
  const FactoryInfo* current = GetCurrentFactory();
  const FloorInfo* floor = current ? current->GetLastFloor(false) : nullptr;
  // An unlock time below 1 means no build has been started, so a floor whose timer is running does
  // not qualify.
  return floor && floor->CanUnlock() && floor->UnlockTime() < 1;
}

void FactoryMgr::SaveGame(Payload) {
  for (const auto& factory : factoryDic) factory->SaveData();
}

void FactoryMgr::OnAddCoin(Payload objs) {
  auto args = PayloadArgs<int32_t, double>(objs, "FactoryMgr.OnAddCoin");
  if (!args) return;
  if (FactoryInfo* factory = GetFactoryInfoFromID(std::get<0>(*args))) factory->AddCoin(std::get<1>(*args));
}

void FactoryMgr::OnCEOUpgrade(Payload) {
  // Every floor's RefreshData asks for a new total, so the total is summed once per floor and the
  // last pass sees all the new values.
  for (const auto& factory : factoryDic) factory->RefreshFloorData();
}

void FactoryMgr::OnCollectCoin(Payload) {
  if (FactoryInfo* factory = GetCurrentFactory()) factory->CollectCoin();
}

void FactoryMgr::OnTrySetTotalSecondIncome(Payload) { RefreshTotalPerSecondIncome(); }

// The model's half of a confirmed floor announcement: the factory counts the floor
// as open (the scene then plays the unlock), with or without a scene.
void FactoryMgr::OnUnlockFloorSuccess(Payload objs) {
  std::optional<int32_t> index = PayloadArg<int32_t>(objs, 0, "FactoryMgr.OnUnlockFloorSuccess");
  if (!index) return;
  // The floor's factory when the announcement names it (it may have finished building
  // while another factory was on screen), else the one on screen.
  FactoryInfo* factory = GetCurrentFactory();
  // Argument 0 is the floor's position and argument 2, if present, the factory ID. An ID with no
  // factory is logged and nothing is counted.
  if (objs.size() > 2) {
    std::optional<int32_t> factoryID = PayloadArg<int32_t>(objs, 2, "FactoryMgr.OnUnlockFloorSuccess");
    if (!factoryID) return;
    factory = GetFactoryInfoFromID(*factoryID);
  }
  if (factory) factory->UnlockFloor(*index);
}

}  // namespace bw
