// Kinds of mission: 1 to 3 only in scripted missions, 100, 200 and 300 only in
// generated ones.
#pragma once

#include <cstdint>

namespace bw {

enum class MissionType : int32_t {
  Null = 0,
  UnlockFactory = 1,
  ReachFloor = 2,
  ReachFloorAny = 3,
  PlayTime = 100,
  Earn = 200,
  Spend = 300,
};

}  // namespace bw
