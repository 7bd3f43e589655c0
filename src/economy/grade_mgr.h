// Player grade and experience: loaded at start-up, driven by no feature.
#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace bw {

class GradeMgr : public Singleton<GradeMgr> {
 public:
  static constexpr const char* GRADE = "Grade";
  static constexpr int32_t DefaultMaxExp = 100;
  static constexpr int32_t GradeMaxExp = 100;

  void Init();
  void Clear() {}

  int32_t m_curGrade = 1;
  int32_t m_maxExp = 0;
  int32_t m_curExp = 0;

 private:
  friend class Singleton<GradeMgr>;
  GradeMgr() = default;
};

}  // namespace bw
