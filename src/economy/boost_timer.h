// The running time of one boost kind. Its end is a clock time, so a boost
// keeps running (and ends) while the game is closed.
#pragma once

#include <cstdint>
#include <string>

#include "refdata/boost_type.h"

namespace bw {

class BoostTimer {
 public:
  static constexpr const char* TOTAL_TIME_KEY = "BoostTotalTime_";
  static constexpr const char* LAST_TIME_KEY = "BoostLastTime_";

  explicit BoostTimer(BoostType type_);

  // Unix second at which the boost ends.
  int64_t TotalTime() const { return m_totalTime; }
  void SetTotalTime(int64_t value);
  // Unix second of the last save while this kind existed.
  int64_t LastTime() const { return m_lastTime; }
  void SetLastTime(int64_t value);

  void Update(float deltaTime);
  void CountTime();
  // Starts the boost, or extends a running one from its current end.
  void AddTime(int64_t seconds);
  void QuitGame();

  BoostType type;
  std::string iconStr;
  int64_t OffestTime = 0;
  float multiple = 1.0f;
  float curTime = 0.0f;
  float refreshTime = 1.0f;
  bool inUse = false;

 private:
  std::string Key(const char* prefix) const;

  // Written at every commit while the timer runs: made once.
  std::string totalKey_, lastKey_;
  int64_t m_totalTime = 0;
  int64_t m_lastTime = 0;
};

}  // namespace bw
