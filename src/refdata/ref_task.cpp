/*
 * Fills a task row by column name; only the base call receives the cells.
 */
#include "refdata/ref_task.h"

namespace bw {

void RefTask::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  TaskId = GetInt("TaskId");
  TaskType = GetEnum<bw::TaskType>("TaskType");
  Condition = GetInt("Condition");
}

}  // namespace bw
