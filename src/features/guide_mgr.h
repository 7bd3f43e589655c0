// The tutorial: one step counter, advanced by the part of the game that sees
// each step's action, saved at every change so a restart resumes the step.
#pragma once

#include <cstdint>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class GuideMgr : public Singleton<GuideMgr> {
 public:
  static constexpr const char* GUIDE_KEY = "GUIDEID";
  // The step a skipped tutorial jumps to.
  static constexpr int32_t SKIP_STEP = 20;

  // Registers the handlers, loads the step and lends it to the economy.
  void Init();
  void InitMsg();
  void ClearMsg();
  void InitParam();
  // Unregisters, takes the step back from the economy and forgets it.
  void Clear();

  int32_t GuideID() const { return m_guide; }
  void SetGuideID(int32_t value);
  void FinishGuide();

  // Step above 4.
  bool IsFinishGuide = false;

 private:
  friend class Singleton<GuideMgr>;
  GuideMgr() = default;

  void OnFinishGuide(Payload objs);
  void OnSkipGudie(Payload objs);

  int32_t m_guide = 0;
  MsgSubscriptions subs_;
};

}  // namespace bw
