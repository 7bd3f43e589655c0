// Counters that tasks wait for; each is saved under its name.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class TaskType : int32_t {
  Nothing = 0,
  SignInDay = 1,
  GradeNum = 2,
  BestScore = 3,
  GameTimes = 4,
  ReliveTimes = 5
};

// The names are written out by hand: a new counter needs its own pair in kValues, and renaming an
// enumerator does not change its text here, which is the name the counter is saved under.
template <>
struct EnumNames<TaskType> {
  static constexpr std::string_view kType = "TaskType";
  static constexpr std::pair<TaskType, std::string_view> kValues[] = {
      {TaskType::Nothing, "Nothing"},     {TaskType::SignInDay, "SignInDay"},
      {TaskType::GradeNum, "GradeNum"},   {TaskType::BestScore, "BestScore"},
      {TaskType::GameTimes, "GameTimes"}, {TaskType::ReliveTimes, "ReliveTimes"}};
};

}  // namespace bw
