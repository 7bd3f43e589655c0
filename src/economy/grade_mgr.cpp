/*
 * Loads the saved grade, 1 by default, and derives its experience limit: 200 at grade 1.
 */
#include "economy/grade_mgr.h"

#include "engine/prefs/pref_store.h"

namespace bw {

void GradeMgr::Init() {
  m_curGrade = engine::PrefStore::Current().GetInt(GRADE, 1);
  m_maxExp = m_curGrade * GradeMaxExp + DefaultMaxExp;
  m_curExp = 0;
}

}  // namespace bw
