// The daily sign-in: a numbered run of day rewards, the next of which can be
// claimed once on each new calendar day, for cash. The count of days claimed
// is the sign-in task counter ("SignInDay"); the date of the last claim is
// kept as "LastSignedTime".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "features/sign_info.h"

namespace bw {

class SignMgr : public Singleton<SignMgr> {
 public:
  static constexpr const char* LAST_SIGNED_TIME = "LastSignedTime";

  std::vector<std::unique_ptr<SignInfo>> signInfoList;  // one per sign-in row, in table order
  int32_t dayInterval = 0;                              // whole days from the last claim to today

  void Init();
  void InitList();
  // Recomputes the days since the last claim and every day's state.
  void RefreshList();
  bool HasCanSign();
  // The first entry for that day; null when there is none.
  SignInfo* GetSignInfo(int32_t day) const;
  // Claims the day when it is claimable: counts it, dates it today and pays
  // its RewardNum as cash, whatever the row's reward type says.
  void TrySign(int32_t day);
  void Clear();

  int32_t SignDay() const;
  void SetSignDay(int32_t value);
  // Yesterday at midnight when absent, so a first run can claim day 1.
  std::string LastSignedTime() const;
  void SetLastSignedTime(const std::string& value);

 private:
  friend class Singleton<SignMgr>;
  SignMgr() = default;

  void MendSave();
  int32_t DaysSinceLastSign() const;
};

}  // namespace bw
