/*
 * Compares a task's saved counter with its Condition and saves the completion, which then holds
 * even if the counter falls.
 */
#include "features/task_info.h"

#include <string>

#include "core/local_save.h"
#include "core/send.h"
#include "engine/text/number_text.h"
#include "refdata/ref_task.h"

namespace bw {

namespace {

std::string CompleteKey(int32_t id) { return "TaskComplete" + engine::ToText(id); }

}  // namespace

TaskInfo::TaskInfo(const RefTask* row) : refTask(row) { Refresh(); }

void TaskInfo::Refresh() {
  state = LocalSave::GetBool(CompleteKey(refTask->TaskId), false) ? TaskState::Complete : TaskState::Doing;
  value = LocalSave::GetInt(refTask->TaskType, 0);
  if (state != TaskState::Doing || refTask->Condition > value) return;
  LocalSave::SetBool(CompleteKey(refTask->TaskId), true);
  // The flag is saved by now, so this second pass sets Complete and stops at the check above,
  // before the message goes out.
  Refresh();
  Send::SendMsg(SendType::TaskComplete, {refTask->TaskId});
}

}  // namespace bw
