// A hint from the tip column: what a feature does, and a button that leads to
// the feature's window ("GO") or just closes the hint ("OK").
#pragma once

#include "ui/tip_info_window.h"

namespace bw {

class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
 public:
  engine::Text* txtDesc = nullptr;

  // The hint to show at the next opening; any other tip is refused (logged).
  void SetData(TipInfo* tip);

  void InitCtrl() override;
  void Refresh() override;
  void OnOKClick() override;
};

}  // namespace bw
