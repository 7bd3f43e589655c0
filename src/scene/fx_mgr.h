// Turns three messages into pooled effects: a particle effect at a point, the
// floating amount over an earning, and the hit mark of a tap.
#pragma once

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class FxMgr : public Singleton<FxMgr> {
 public:
  // An effect object goes back to the pool this long after it was played.
  static constexpr float kEffectTime = 2.0f;

  void Init() { InitMsg(); }
  void Clear() { ClearMsg(); }
  void InitMsg();
  void ClearMsg();

 private:
  friend class Singleton<FxMgr>;
  FxMgr() = default;

  void OnFxPlay(Payload objs);
  void OnFlyText(Payload objs);
  void OnAddAttack(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
