/*
 * Loads the state of one mission row from the local save, under a key made from its MissionId, and
 * writes each change back at once.
 */
#include "features/mission_data.h"

#include <string>

#include "core/local_save.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/ref_mission.h"

namespace bw {

namespace {

std::string StateKey(int32_t id) { return "MissionState_" + engine::ToText(id); }

}  // namespace

MissionData::MissionData(const RefMission* row) : refMission(row) {
  const std::string key = StateKey(row->MissionId);
  const int32_t state = LocalSave::GetInt(key, static_cast<int32_t>(MissionState::Idle));
  if (state < static_cast<int32_t>(MissionState::Idle) ||
      state > static_cast<int32_t>(MissionState::Complete)) {
    engine::Debug::LogError(key + " holds no mission state: " + engine::ToText(state));
    // Leaves m_state at its default Idle, so the row can be offered again; the stored number stays
    // until the next SetState.
    return;
  }
  m_state = static_cast<MissionState>(state);
}

void MissionData::SetState(MissionState value) {
  m_state = value;
  LocalSave::SetInt(StateKey(refMission->MissionId), static_cast<int32_t>(value));
}

}  // namespace bw
