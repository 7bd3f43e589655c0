// The random cash gift from the tip column: an amount of cash, ten times as
// much for a rewarded ad. The plain collect button comes only after two
// seconds, so the ad offer is seen first.
#pragma once

#include "engine/routine/routine.h"
#include "ui/tip_info_window.h"

namespace bw {

class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
 public:
  engine::Image* imgRewardIcon = nullptr;
  engine::Image* imgCountIcon = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtRewardCount = nullptr;
  engine::Button* btnAD = nullptr;
  engine::Image* imgAD = nullptr;
  engine::Text* txtAdMul = nullptr;
  engine::Text* txtADReward = nullptr;
  double adMul = 10.0;
  double reward = 0.0;

  // Shows a cash gift tip with its reward drawn now; any other tip is refused (logged).
  void OpenWindow(TipInfo* tip);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnPreClose() override;
  void Refresh() override;
  void OnOKClick() override { CollectReward(1.0); }
  void OnAdClick();
  void CollectReward(double mul);

 private:
  engine::Routine ShowOKLate();

  engine::RoutineHandle showOK_;
};

}  // namespace bw
