// The rating prompt: opened whenever the floor model reports progress on
// floor 2, with a yes handed to the platform's rating flow. Nothing records an
// answer, so the prompt comes again each time that message arrives.
#pragma once

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class RateMgr : public Singleton<RateMgr> {
 public:
  void Init();
  void Clear() { subs_.Clear(); }

  // [floor ID]: floor 2 opens the rating window; any other floor nothing.
  void OnShowRate(Payload payload);
  void ShowRateWindow();
  // The native rating flow.
  void ShowRate();

 private:
  friend class Singleton<RateMgr>;
  RateMgr() = default;

  MsgSubscriptions subs_;
};

}  // namespace bw
