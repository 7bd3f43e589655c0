/*
 * Keeps one task per table row and refreshes those whose type a TaskValueChange message names. The
 * message carries no value, so the sender must save the counter first.
 */
#include "features/task_mgr.h"

#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/ref_task.h"

namespace bw {

void TaskMgr::Init() {
  taskList.clear();
  // A task already at its Condition completes inside its constructor.
  for (const auto& entry : RefTask::cacheMap) taskList.push_back(std::make_unique<TaskInfo>(entry.row.get()));
  subs_.Add<&TaskMgr::OnTaskValueChange>(SendType::TaskValueChange, this);
}

void TaskMgr::Clear() {
  subs_.Clear();
  taskList.clear();
}

TaskInfo* TaskMgr::GetTaskInfo(int32_t taskId) const {
  for (const auto& task : taskList)
    if (task->refTask->TaskId == taskId) return task.get();
  return nullptr;
}

bool TaskMgr::TaskHasComplete(int32_t taskId) const {
  const TaskInfo* task = GetTaskInfo(taskId);
  if (!task) {
    // An unknown id counts as not complete.
    engine::Debug::LogError("taskinfo is null:" + engine::ToText(taskId));
    return false;
  }
  return task->state == TaskState::Complete;
}

// Without a type every task looks again.
void TaskMgr::OnTaskValueChange(Payload objs) {
  std::optional<TaskType> type;
  if (!objs.empty()) {
    type = PayloadArg<TaskType>(objs, 0, "TaskMgr.OnTaskValueChange");
    // A payload that holds no task type is dropped; only an empty one refreshes all tasks.
    if (!type) return;
  }
  for (const auto& task : taskList)
    if (!type || task->refTask->TaskType == *type) task->Refresh();
}

}  // namespace bw
