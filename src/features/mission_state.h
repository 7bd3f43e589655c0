// Where a scripted mission stands: not yet offered, in a slot, or collected.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class MissionState : int32_t { Idle = 0, Doing = 1, Complete = 2 };

constexpr std::string_view MissionStateName(MissionState state) {
  switch (state) {
    case MissionState::Idle:
      return "Idle";
    case MissionState::Doing:
      return "Doing";
    case MissionState::Complete:
      return "Complete";
  }
  return "";
}

}  // namespace bw
