/*
 * Carries one mission slot from loading through progress to payout. A nonzero m_dataID marks a
 * scripted mission, which takes target, reward and type from its row and progress from
 * MissionMgr's counters; with 0 the slot keeps all of these under its own keys. A target of 0
 * means an empty slot, which MissionMgr fills. MissionMgr must have its mission data ready before
 * a slot is constructed, because a scripted slot looks its row up there.
 */
#include "features/mission_info.h"

#include <algorithm>
#include <optional>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"
#include "features/mission_data.h"
#include "features/mission_mgr.h"
#include "refdata/ref_mission.h"

namespace bw {

namespace {

bool IsGeneratedType(MissionType type) {
  return type == MissionType::PlayTime || type == MissionType::Earn || type == MissionType::Spend;
}

// Halves go to the even neighbour: 2.5 is written as "2" and 3.5 as "4".
std::string WholeText(double value) { return engine::FormatPattern(engine::RoundHalfEven(value), "0"); }

// A saved whole number of the slot; nullopt when the text is no number.
std::optional<double> ReadNumber(const std::string& key) {
  double value = 0.0;
  // A missing key reads as "0", so a slot never saved before comes out empty rather than damaged.
  if (!engine::TryParseDouble(LocalSave::GetString(key, "0"), value)) return std::nullopt;
  return value;
}

}  // namespace

MissionInfo::MissionInfo(int32_t index) : MissionIndex(index) {
  const std::string i = engine::ToText(index);
  curKey_ = "MissionCur_" + i;
  targetKey_ = "MissionTarget_" + i;
  rewardKey_ = "MissionReward_" + i;
  typeKey_ = "MissionType_" + i;
  dataIDKey_ = "MissionDataID_" + i;
  m_dataID = LocalSave::GetInt(dataIDKey_, 0);
  if (m_dataID == 0)
    LoadGenerated();
  else
    LoadScripted();
}

void MissionInfo::LoadScripted() {
  missionData = MissionMgr::Instance().GetMissionData(m_dataID);
  if (!missionData) return Drop(dataIDKey_ + " names no mission: " + engine::ToText(m_dataID));
  // A collected row must not return to a slot, or its reward could be paid a second time.
  if (missionData->State() == MissionState::Complete)
    return Drop(dataIDKey_ + " names a collected mission: " + engine::ToText(m_dataID));
  // A slot is written before its row's state; both stand for the same offer.
  if (missionData->State() == MissionState::Idle) missionData->SetState(MissionState::Doing);
  RefreshData();
}

void MissionInfo::LoadGenerated() {
  std::optional<double> target = ReadNumber(targetKey_);
  std::optional<double> cur = ReadNumber(curKey_);
  const int32_t type = LocalSave::GetInt(typeKey_, 0);
  if (!target || !cur) return Drop(targetKey_ + " or " + curKey_ + " holds no number");
  // Tested before the type, because an emptied slot is saved with type Null and would otherwise be
  // logged as damaged.
  if (*target <= 0.0) return;  // an empty slot, filled by the manager
  if (!IsGeneratedType(static_cast<MissionType>(type)))
    return Drop(typeKey_ + " holds no generated mission type: " + engine::ToText(type));
  if (*cur < 0.0) return Drop(curKey_ + " holds a negative progress: " + LocalSave::GetString(curKey_, ""));
  m_type = static_cast<MissionType>(type);
  m_targetValue = *target;
  m_curValue = *cur;
  m_reward = LocalSave::GetInt(rewardKey_, 0);
}

void MissionInfo::Drop(const std::string& why) {
  engine::Debug::LogError("MissionInfo: slot " + engine::ToText(MissionIndex) + " dropped, " + why);
  missionData = nullptr;
  m_dataID = 0;
  m_curValue = m_targetValue = 0.0;
  m_reward = 0;
  m_type = MissionType::Null;
  // The cleared values go over all five keys, so the same damage is not met again at the next
  // load.
  SaveDataID();
  SaveCur();
  SaveTarget();
  SaveReward();
  SaveType();
}

void MissionInfo::RefreshData() {
  if (!missionData) return;
  const RefMission& row = *missionData->refMission;
  m_targetValue = row.Condition;
  m_reward = row.RewardValue;
  m_type = row.MissionType;
  // Progress starts from the running counter, not from 0: with a Condition of 10 and a counter at
  // 12, the mission can be collected as soon as it is offered.
  m_curValue = MissionMgr::GetCounter(row.MissionType, row.FactorId);
}

std::string MissionInfo::GetDesc() const {
  if (missionData) return missionData->refMission->Desc;
  switch (m_type) {
    case MissionType::PlayTime:
      return "Play for {0}m";
    case MissionType::Earn:
      return "Earn {0} cash";
    case MissionType::Spend:
      return "Spend {0} cash";
    default:
      return {};
  }
}

void MissionInfo::SetScripted(MissionData* data) {
  data->SetState(MissionState::Doing);
  missionData = data;
  m_dataID = data->refMission->MissionId;
  // The id is all the slot needs to save here; RefreshData derives the rest from the row and its
  // counter after a restart.
  SaveDataID();
  RefreshData();
}

// Expects missionData to be null and m_dataID to be 0, as Drop and CompleteMission leave them;
// with a row still set, GetDesc and AddValue would follow that row.
void MissionInfo::SetGenerated(MissionType type, double target, int32_t reward) {
  m_type = type;
  // A target that rounds to 0 would read back as an empty slot.
  m_targetValue = std::max(1.0, engine::RoundHalfEven(target));
  m_reward = reward;
  m_curValue = 0.0;
  SaveType();
  SaveTarget();
  SaveReward();
  SaveCur();
}

void MissionInfo::AddValue(double value) {
  if (missionData) {
    const RefMission& row = *missionData->refMission;
    // The amount is ignored for a scripted mission: its counter is read again, so MissionMgr has
    // to update the counter before it calls this.
    m_curValue = MissionMgr::GetCounter(row.MissionType, row.FactorId);
    return;
  }
  // Memory keeps the fraction while the save gets the rounded number.
  m_curValue += value;
  SaveCur();
}

void MissionInfo::CompleteMission() {
  if (!CanComplete()) return;
  // Emptied before anything is paid, so a repeated call fails CanComplete. Type Null also frees
  // the finished type, which SlotHasType would otherwise still find when the slot is refilled.
  m_targetValue = 0.0;
  m_type = MissionType::Null;
  SaveTarget();
  SaveType();
  if (missionData) {
    missionData->SetState(MissionState::Complete);
    missionData = nullptr;
    m_dataID = 0;
    SaveDataID();
  }
  CurrencyMgr::Instance().AddDiamond(m_reward);
  // Must come before MissionComplete, which may put a new mission with its own reward into this
  // same slot.
  m_reward = 0;
  SaveReward();
  MissionMgr::Instance().MissionComplete(*this);
  // Sent after the refill, so receivers already find the next mission in the slot.
  Send::SendMsg(SendType::MissionComplete, {MissionIndex});
}

void MissionInfo::SaveDataID() const { LocalSave::SetInt(dataIDKey_, m_dataID); }
void MissionInfo::SaveCur() const { LocalSave::SetString(curKey_, WholeText(m_curValue)); }
void MissionInfo::SaveTarget() const { LocalSave::SetString(targetKey_, WholeText(m_targetValue)); }
void MissionInfo::SaveReward() const { LocalSave::SetInt(rewardKey_, m_reward); }
void MissionInfo::SaveType() const { LocalSave::SetInt(typeKey_, static_cast<int32_t>(m_type)); }

}  // namespace bw
