// One task: done once the counter of its type reaches its Condition; the
// done flag is saved, and its completion hands out the shop's task items.
#pragma once

#include <cstdint>

namespace bw {

class RefTask;

enum class TaskState : int32_t { Doing = 0, Complete = 1 };

class TaskInfo {
 public:
  explicit TaskInfo(const RefTask* row);

  // Reads the flag and the counter; a task that has just got there completes.
  void Refresh();

  const RefTask* refTask;
  TaskState state = TaskState::Doing;
  int32_t value = 0;
};

}  // namespace bw
