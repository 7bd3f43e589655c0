// The hint family: every two minutes one usable hint (not the last one
// shown) is offered, while fewer than two hints are on screen.
#pragma once

#include "core/payload.h"
#include "features/tip_group.h"

namespace bw {

class TipGuideInfo;

class TipGuide : public TipGroup {
 public:
  float curRandomTime = 0.0f;
  float randomTime = 120.0f;
  TipGuideInfo* lastGuideInfo = nullptr;

  void InitMsg() override;
  void InitDic() override;
  void m_Update(float deltaTime) override;
  void Clear() override;

  // Some hint may still be offered.
  bool IsCanShow() const;

 private:
  // Once every hint was tapped, those tapped only once come back.
  void OnTryResetTipGuide(Payload);
  TipGuideInfo& Info(size_t i) const;
};

}  // namespace bw
