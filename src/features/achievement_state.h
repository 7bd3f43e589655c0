// Where an achievement stands; there is no 0, a new achievement is Doing.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class AchievementState : int32_t { Doing = 1, Skip = 2, Complete = 3 };

constexpr std::string_view AchievementStateName(AchievementState state) {
  switch (state) {
    case AchievementState::Doing:
      return "Doing";
    case AchievementState::Skip:
      return "Skip";
    case AchievementState::Complete:
      return "Complete";
  }
  return "";
}

}  // namespace bw
