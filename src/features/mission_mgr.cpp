/*
 * Fills the mission slots, keeps the saved counters behind scripted missions and announces changes
 * in the number of collectable ones. InitList makes the data of all rows first, then the slots,
 * which look their rows up in it. A progress message updates the counter, then the slots of its
 * type, then the tip. A collected slot comes back through MissionComplete for its next mission.
 */
#include "features/mission_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/factory_mgr.h"
#include "engine/math/rounding.h"
#include "engine/random/random.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"
#include "refdata/ref_mission.h"

namespace bw {

namespace {

// The type's name, and "_" with the id when there is one.
std::string CounterKey(MissionType type, int32_t id) {
  std::string key(EnumName(type));
  if (id != 0) key += "_" + engine::ToText(id);
  return key;
}

void SetCounter(MissionType type, int32_t id, double value) {
  LocalSave::SetString(CounterKey(type, id), engine::FormatPattern(engine::RoundHalfEven(value), "0"));
}

}  // namespace

void MissionMgr::Init() {
  InitList();
  subs_.Add<&MissionMgr::MissionValueAdd>(SendType::MissionValueAdd, this);
}

void MissionMgr::Clear() {
  subs_.Clear();
  // Slots keep plain pointers to entries of missionDataList, so they are dropped before it.
  CurMissionList.clear();
  missionDataList.clear();
  CompleteCount = 0;
}

void MissionMgr::InitList() {
  CurMissionList.clear();
  missionDataList.clear();
  for (const auto& entry : RefMission::cacheMap)
    missionDataList.push_back(std::make_unique<MissionData>(entry.row.get()));
  InitCurMission();
  RefreshMissionTip();
}

void MissionMgr::InitCurMission() {
  for (int32_t i = 0; i < maxSelectMission; ++i) {
    auto slot = std::make_unique<MissionInfo>(i);
    // A slot that loaded a mission keeps it; only an empty one gets a new offer.
    if (slot->IsEmpty()) SetMissionInfo(*slot);
    CurMissionList.push_back(std::move(slot));
  }
}

MissionInfo* MissionMgr::GetMissionInfo(int32_t index) const {
  for (const auto& slot : CurMissionList)
    if (slot->MissionIndex == index) return slot.get();
  return nullptr;
}

MissionData* MissionMgr::GetMissionData(int32_t missionID) const {
  for (const auto& data : missionDataList)
    if (data->refMission->MissionId == missionID) return data.get();
  return nullptr;
}

bool MissionMgr::SlotHasType(MissionType type) const {
  return std::any_of(CurMissionList.begin(), CurMissionList.end(),
                     [type](const auto& slot) { return slot->m_type == type; });
}

void MissionMgr::SetMissionInfo(MissionInfo& info) {
  // Only the first row still to offer is tried: the table's order is the story's.
  auto idle = std::find_if(missionDataList.begin(), missionDataList.end(),
                           [](const auto& data) { return data->State() == MissionState::Idle; });
  // When that row's type already sits in a slot, a generated goal is tried instead and the row
  // waits for a later refill.
  if (idle != missionDataList.end() && !SlotHasType((*idle)->refMission->MissionType)) {
    info.SetScripted(idle->get());
    return;
  }
  const double income = FactoryMgr::Instance().TotalPerSecondIncome;
  std::vector<MissionType> types = randomTypeList;
  std::erase_if(types, [&](MissionType type) {
    const bool needsIncome = type == MissionType::Earn || type == MissionType::Spend;
    // Earn and Spend targets are multiples of the income, so without income they would shrink to
    // the minimum of 1.
    return (needsIncome && income == 0.0) || SlotHasType(type);
  });
  // With no type left the slot stays empty, and MissionComplete tries it again after another slot
  // is collected.
  if (types.empty()) return;
  const MissionType type =
      types[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(types.size())))];
  const int32_t r = engine::Random::RangeInclusive(1, 4);
  // Earn and Spend ask for r + 1 times ten minutes of income. With r = 2 and 5 per second that is
  // 5 * 3 * 600 = 9000 for a reward of 4; PlayTime asks for 6 minutes at the same reward.
  const double target = type == MissionType::PlayTime ? r + 4 : income * (r + 1) * 10 * 60;
  info.SetGenerated(type, target, r + 2);
}

void MissionMgr::MissionComplete(MissionInfo& slot) {
  // The collected slot chooses first. Slots left empty earlier are then tried again, since the
  // finished type may now be free for them.
  SetMissionInfo(slot);
  for (const auto& other : CurMissionList)
    if (other.get() != &slot && other->m_type == MissionType::Null) SetMissionInfo(*other);
  RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
  const auto count = std::count_if(CurMissionList.begin(), CurMissionList.end(),
                                   [](const auto& slot) { return slot->CanComplete(); });
  // Only a changed count is announced: going from 1 to 2 sends the message, staying at 2 does not.
  if (count == CompleteCount) return;
  CompleteCount = static_cast<int32_t>(count);
  Send::SendMsg(SendType::MissionTip);
}

double MissionMgr::GetCounter(MissionType type, int32_t id) {
  double value = 0.0;
  // A missing or unreadable counter counts as 0.
  return engine::TryParseDouble(LocalSave::GetString(CounterKey(type, id), "0"), value) ? value : 0.0;
}

void MissionMgr::MissionValueAdd(Payload objs) {
  auto args = PayloadArgs<MissionType, double, int32_t>(objs, "MissionMgr.MissionValueAdd");
  if (!args) return;
  auto [type, value, id] = *args;
  if (type == MissionType::UnlockFactory) {
    // Counts messages and ignores their value and id. The counter is stored under id 0, so a row
    // of this type reads it only with FactorId 0.
    SetCounter(type, 0, GetCounter(type, 0) + 1.0);
  } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
    // Keeps the highest value: with 12 stored, a message of 9 changes nothing.
    if (value > GetCounter(type, id)) SetCounter(type, id, value);
  }
  // Runs after the counters are written, because scripted slots read them again. The id is not
  // compared here: a scripted slot reads the counter of its own FactorId, so a message for another
  // id leaves its progress as it was.
  for (const auto& slot : CurMissionList)
    if (slot->m_type == type) slot->AddValue(value);
  Send::SendMsg(SendType::MissionValueChange);
  RefreshMissionTip();
}

}  // namespace bw
