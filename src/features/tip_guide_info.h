// A hint tip of one hint row: offered after its cool-down, it points to a
// feature's window. Tapping it takes it out of the offers; the family re-arms
// the hints tapped once only after every hint was tapped.
#pragma once

#include <string_view>

#include "features/tip_info.h"
#include "refdata/ref_tip_guide.h"

namespace bw {

class TipGuide;

class TipGuideInfo : public TipInfo {
 public:
  TipGuideInfo(TipGuide* family, const RefTipGuide* row);

  int32_t m_showCount = 0;
  bool m_isShow = true;
  bw::TipGuide* tipGuide;
  const RefTipGuide* refTipGuide;
  float curTime = 0.0f;

  void Use() override;
  void Recycle() override;
  void m_Update(float deltaTime) override;
  void Reset() override;
  std::string GetIconStr(bool isBtnIcon, int32_t factoryID) const override;
  bool IsCanReset() const override { return m_showCount < 2; }
  void Click() override;

  // Whether the hint's feature can be used now.
  bool CheckCanUse() const;
  // The window the hint's button leads to; empty for hints that only explain.
  std::string_view TargetWindow() const;

 private:
  void Save() const;
};

}  // namespace bw
