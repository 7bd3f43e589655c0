/*
 * Tracks progress and state of one achievement row, both loaded from the local save in the
 * constructor under keys that end in the row's Index. AddValue raises the count in memory and
 * SaveData writes it later, while SetState writes the state at once. From Doing a row goes to
 * Complete through Complete, once the goal is reached, or to Skip.
 */
#include "features/achievement_data.h"

#include "core/local_save.h"
#include "core/send.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/text/format.h"
#include "features/achievement_info.h"
#include "refdata/ref_achievement.h"

namespace bw {

namespace {

std::string ValueKey(int32_t index) { return engine::Format("AchievementCurValue_{0}", index); }
std::string StateKey(int32_t index) { return engine::Format("AchievementState_{0}", index); }

}  // namespace

AchievementData::AchievementData(AchievementInfo* info, const RefAchievement* row)
    : achInfo(info), refAchievement(row), valueKey_(ValueKey(row->Index)) {
  m_curValue = LocalSave::GetInt(valueKey_, 0);
  int32_t state = LocalSave::GetInt(StateKey(row->Index), static_cast<int32_t>(AchievementState::Doing));
  // A number outside 1 to 3 is logged and read as Doing, so the cast below yields only named
  // states.
  if (state < static_cast<int32_t>(AchievementState::Doing) ||
      state > static_cast<int32_t>(AchievementState::Complete)) {
    engine::Debug::LogError(StateKey(row->Index) + " holds no achievement state: " + engine::ToText(state));
    state = static_cast<int32_t>(AchievementState::Doing);
  }
  m_state = static_cast<AchievementState>(state);
}

int32_t AchievementData::GetCondition() const {
  // Truncation lowers the goal: Difficulty 1.5 with Condition 5 gives 7.5, so 7 products are
  // enough.
  return engine::ToInt32Trunc(refAchievement->Difficulty * static_cast<float>(refAchievement->Condition));
}

float AchievementData::GetProgress() const {
  int32_t goal = GetCondition();
  // A goal of 0 or less counts as reached and avoids the division. The result is not capped: 12 of
  // 10 gives 1.2.
  return goal > 0 ? static_cast<float>(m_curValue) / static_cast<float>(goal) : 1.0f;
}

bool AchievementData::CanComplete() const {
  return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

void AchievementData::AddValue(AchievementType type, int32_t level, int32_t amount) {
  if (refAchievement->AchievementType != type) return;
  // ProductID 0 accepts products of every level.
  if (refAchievement->ProductID != level && refAchievement->ProductID != 0) return;
  // The count stops once the goal is reached, so the message below comes only from the call that
  // crosses it.
  if (m_state != AchievementState::Doing || m_curValue >= GetCondition()) return;
  m_curValue += amount;
  if (m_curValue >= GetCondition()) Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementData::Complete() {
  if (!CanComplete()) return;
  SetState(AchievementState::Complete);
  // RefreshProfit sums Complete rows, so the state must be set before it runs.
  achInfo->RefreshProfit();
  Send::SendMsg(SendType::RefreshAllFloorGain);
}

void AchievementData::Skip() {
  if (m_state == AchievementState::Doing) SetState(AchievementState::Skip);
}

void AchievementData::SetState(AchievementState value) {
  m_state = value;
  LocalSave::SetInt(StateKey(refAchievement->Index), static_cast<int32_t>(value));
}

void AchievementData::SaveData() const { LocalSave::SetInt(valueKey_, m_curValue); }

}  // namespace bw
