/*
 * Zeroes the score and reads the saved best, 0 by default.
 */
#include "economy/score_mgr.h"

#include "core/local_save.h"
#include "refdata/task_type.h"

namespace bw {

void ScoreMgr::Init() {
  m_score = 0;
  m_bestScore = LocalSave::GetInt(TaskType::BestScore, 0);
}

}  // namespace bw
