/*
 * Tracks one boost type by two saved Unix seconds, its end and the last save, and works out from
 * the clock whether it is running. Update polls CountTime about once per refreshTime while in use;
 * CountTime and AddTime tell BoostMgr to sum the multipliers again when the state changes.
 */
#include "economy/boost_timer.h"

#include "core/local_save.h"
#include "core/send.h"
#include "core/time_mgr.h"
#include "economy/boost_mgr.h"
#include "engine/text/number_text.h"
#include "refdata/ref_boost.h"

namespace bw {

namespace {

int64_t LoadStamp(const std::string& key) {
  int64_t value = 0;
  engine::TryParseInt64(LocalSave::GetString(key, "0"), value);
  return value;
}

int64_t Now() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

BoostTimer::BoostTimer(BoostType type_) : type(type_) {
  // The first row of this type supplies the multiplier and icon; without one the multiplier stays
  // 1.
  for (const auto& entry : RefBoost::cacheMap)
    if (entry.row->BoostType == type) {
      multiple = entry.row->Multiple;
      iconStr = entry.row->IconStr;
      break;
    }
  totalKey_ = Key(TOTAL_TIME_KEY);
  lastKey_ = Key(LAST_TIME_KEY);
  m_totalTime = LoadStamp(totalKey_);
  m_lastTime = LoadStamp(lastKey_);
  // inUse is still false here, so CountTime cannot take the branch that calls into BoostMgr while
  // its timer list is being built.
  CountTime();
}

std::string BoostTimer::Key(const char* prefix) const { return prefix + std::string(EnumName(type)); }

void BoostTimer::SetTotalTime(int64_t value) {
  m_totalTime = value;
  LocalSave::SetString(totalKey_, engine::ToText(value));
}

void BoostTimer::SetLastTime(int64_t value) {
  m_lastTime = value;
  LocalSave::SetString(lastKey_, engine::ToText(value));
}

void BoostTimer::Update(float deltaTime) {
  if (!inUse) return;
  curTime += deltaTime;
  if (curTime >= refreshTime) {
    curTime = 0.0f;
    CountTime();
  }
}

void BoostTimer::CountTime() {
  int64_t now = Now();
  // The end second itself no longer counts as running.
  if (m_totalTime > now) {
    inUse = true;
  } else if (inUse) {
    inUse = false;
    BoostMgr::Instance().SetTotalMul();
  }
  OffestTime = m_totalTime - now;
  Send::SendMsg(SendType::BoostTime, {type, OffestTime, multiple});
}

void BoostTimer::AddTime(int64_t seconds) {
  int64_t now = Now();
  // An ended boost restarts from now: at 1000, adding 600 gives an end of 1600. One still running
  // until 1300 goes to 1900 instead. Resetting the last-save stamp as well makes the remaining
  // time read as the full 600.
  if (m_totalTime <= now) {
    SetTotalTime(now);
    SetLastTime(now);
  }
  SetTotalTime(m_totalTime + seconds);
  inUse = true;
  BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::QuitGame() { SetLastTime(Now()); }

}  // namespace bw
