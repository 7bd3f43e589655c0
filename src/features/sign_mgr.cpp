/*
 * Claims daily sign-in rewards on the strength of two saved values, the count of claimed days and
 * the date of the last claim. Init mends those values, takes the day interval and only then builds
 * the entries, because an entry works out its state in its constructor. After that, states change
 * only when an entry is refreshed, so RefreshList has to run before they are read on a later day.
 */
#include "features/sign_mgr.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "engine/time/date_time.h"
#include "refdata/ref_sign.h"
#include "refdata/task_type.h"

namespace bw {

namespace {

engine::DateTime Yesterday() { return engine::DateTime::Today().AddDays(-1); }

}  // namespace

void SignMgr::Init() {
  MendSave();
  dayInterval = DaysSinceLastSign();
  InitList();
}

void SignMgr::InitList() {
  // Destroys the old entries, so pointers handed out by GetSignInfo end here.
  signInfoList.clear();
  for (const auto& entry : RefSign::cacheMap)
    signInfoList.push_back(std::make_unique<SignInfo>(entry.row.get()));
}

void SignMgr::RefreshList() {
  dayInterval = DaysSinceLastSign();
  for (const auto& info : signInfoList) info->Refresh();
}

// Refreshes first, so the answer also holds when midnight has passed since the last look.
bool SignMgr::HasCanSign() {
  RefreshList();
  return std::any_of(signInfoList.begin(), signInfoList.end(),
                     [](const auto& info) { return info->signState == SignState::CanSign; });
}

SignInfo* SignMgr::GetSignInfo(int32_t day) const {
  for (const auto& info : signInfoList)
    if (info->refSign->Day == day) return info.get();
  return nullptr;
}

void SignMgr::TrySign(int32_t day) {
  SignInfo* info = GetSignInfo(day);
  if (!info) {
    engine::Debug::LogError("signInfo is null:" + engine::ToText(day));
    return;
  }
  if (info->signState != SignState::CanSign) return;
  // Dated before the count is announced: a listener that reads the states again
  // (the calendar button) must not find the next day open on the same day.
  SetLastSignedTime(engine::DateTime::Today().ToText());
  SetSignDay(SignDay() + 1);
  // The date just saved is today's, so the interval drops to 0 before the entry works out its
  // state again. Other entries keep their old state until RefreshList.
  dayInterval = DaysSinceLastSign();
  info->Refresh();
  CurrencyMgr& currency = CurrencyMgr::Instance();
  currency.SetGold(currency.Gold() + info->refSign->RewardNum);
}

void SignMgr::Clear() {
  signInfoList.clear();
  dayInterval = 0;
}

int32_t SignMgr::SignDay() const { return std::max(LocalSave::GetInt(TaskType::SignInDay, 0), 0); }

void SignMgr::SetSignDay(int32_t value) {
  // Saved before the messages go out, because TaskInfo::Refresh reads the counter back from the
  // save.
  LocalSave::SetInt(TaskType::SignInDay, value);
  Send::SendMsg(SendType::TaskValueChange, {TaskType::SignInDay});
  Send::SendMsg(SendType::SignDayChange, {value});
}

std::string SignMgr::LastSignedTime() const {
  return LocalSave::GetString(LAST_SIGNED_TIME, Yesterday().ToText());
}

void SignMgr::SetLastSignedTime(const std::string& value) { LocalSave::SetString(LAST_SIGNED_TIME, value); }

// A damaged count or date reads as a first run, saved so: no claimed day, the
// last claim yesterday. Nothing is announced; no one listens yet.
void SignMgr::MendSave() {
  if (const int32_t day = LocalSave::GetInt(TaskType::SignInDay, 0); day < 0) {
    engine::Debug::LogWarning("SignMgr: negative SignInDay " + engine::ToText(day) + ", read as a first run");
    LocalSave::SetInt(TaskType::SignInDay, 0);
  }
  // An absent date passes, since LastSignedTime answers with yesterday, and nothing is written.
  // Until the first claim that default moves along with the calendar and the interval stays 1.
  if (const std::string text = LastSignedTime(); !engine::DateTime::Parse(text)) {
    engine::Debug::LogWarning("SignMgr: unreadable LastSignedTime \"" + text + "\", read as a first run");
    SetLastSignedTime(Yesterday().ToText());
  }
}

// Counts calendar days, not spans of 24 hours: a claim dated yesterday at 23:50 gives 1 just after
// midnight. The result is negative when the saved date lies ahead of the device's clock.
int32_t SignMgr::DaysSinceLastSign() const {
  const engine::DateTime last = engine::DateTime::Parse(LastSignedTime()).value_or(Yesterday());
  const int64_t days = (engine::DateTime::Today() - last.Date()).Days();
  return static_cast<int32_t>(
      std::clamp<int64_t>(days, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace bw
