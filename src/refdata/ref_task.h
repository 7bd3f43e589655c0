// A task: done once the counter of its TaskType reaches Condition.
#pragma once

#include <cstdint>
#include <string_view>

#include "refdata/ref_row.h"
#include "refdata/task_type.h"

namespace bw {

class RefTask : public RefRow<RefTask> {
 public:
  static constexpr std::string_view kClassName = "RefTask";

  int32_t TaskId = 0;
  bw::TaskType TaskType = bw::TaskType{};
  int32_t Condition = 0;

  std::string_view GetFirstKeyName() const override { return "TaskId"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
