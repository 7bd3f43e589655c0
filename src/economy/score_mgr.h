// Score and best score: loaded at start-up, driven by no feature.
#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace bw {

class ScoreMgr : public Singleton<ScoreMgr> {
 public:
  void Init();
  void Clear() {}

  int32_t m_score = 0;
  int32_t m_bestScore = 0;

 private:
  friend class Singleton<ScoreMgr>;
  ScoreMgr() = default;
};

}  // namespace bw
