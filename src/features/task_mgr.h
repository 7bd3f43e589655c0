// The tasks of the task table, refreshed when the counter of their type
// changes (sign-in days, best score and the like).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "features/task_info.h"

namespace bw {

class TaskMgr : public Singleton<TaskMgr> {
 public:
  void Init();
  // Unregisters the handler and drops the tasks.
  void Clear();

  // Logs "taskinfo is null:" with the id when there is no such task.
  bool TaskHasComplete(int32_t taskId) const;
  TaskInfo* GetTaskInfo(int32_t taskId) const;

  std::vector<std::unique_ptr<TaskInfo>> taskList;

 private:
  friend class Singleton<TaskMgr>;
  TaskMgr() = default;

  void OnTaskValueChange(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
