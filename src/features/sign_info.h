// One day of the daily sign-in: its row and whether it is claimed, claimable or locked.
#pragma once

#include "features/sign_state.h"

namespace bw {

class RefSign;

class SignInfo {
 public:
  explicit SignInfo(const RefSign* row) : refSign(row) { Refresh(); }

  const RefSign* refSign = nullptr;
  SignState signState = SignState::SignLock;

  // Only the day after the last claimed one opens, and only on a later calendar day.
  void Refresh();
};

}  // namespace bw
