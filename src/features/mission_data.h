// The saved state of one scripted mission row.
#pragma once

#include "features/mission_state.h"

namespace bw {

class RefMission;

class MissionData {
 public:
  explicit MissionData(const RefMission* row);

  MissionState State() const { return m_state; }
  // Stores and saves the state.
  void SetState(MissionState value);

  const RefMission* refMission;

 private:
  MissionState m_state = MissionState::Idle;
};

}  // namespace bw
