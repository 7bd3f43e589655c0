/*
 * Derives a day's state from SignMgr: with SignDay 3, day 3 is Signed and day 4 is CanSign only
 * while dayInterval is above 0.
 */
#include "features/sign_info.h"

#include "features/sign_mgr.h"
#include "refdata/ref_sign.h"

namespace bw {

void SignInfo::Refresh() {
  const SignMgr& mgr = SignMgr::Instance();
  const int32_t day = refSign->Day;
  if (day <= mgr.SignDay())
    signState = SignState::Signed;
  else if (day == mgr.SignDay() + 1 && mgr.dayInterval > 0)
    signState = SignState::CanSign;
  else
    signState = SignState::SignLock;
}

}  // namespace bw
