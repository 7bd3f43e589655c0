// Build state of a floor. Only level, build stamp and reset count are saved;
// the state is rebuilt from them.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class FloorState : int32_t { Lock = 0, Unlock = 1, WaitCutDown = 2, CompleteCutDown = 3 };

constexpr std::string_view FloorStateName(FloorState state) {
  switch (state) {
    case FloorState::Lock:
      return "Lock";
    case FloorState::Unlock:
      return "Unlock";
    case FloorState::WaitCutDown:
      return "WaitCutDown";
    case FloorState::CompleteCutDown:
      return "CompleteCutDown";
  }
  return "";
}

}  // namespace bw
