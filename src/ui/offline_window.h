// The welcome back after 300 s or more away: what the factories earned in the
// time counted, taken plainly, doubled by a rewarded ad or tripled for
// diamonds. The offer itself lives in OfflineMgr (and the save) until a
// button pays it; the window only shows it, one pop-up at a time.
#pragma once

#include <cstdint>

#include "actions/offline_actions.h"
#include "engine/math/vector3.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class Text;
}  // namespace bw::engine

namespace bw {

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
 public:
  engine::Button* btnClose = nullptr;
  engine::Text* txtCount = nullptr;
  engine::Button* btnAD = nullptr;
  engine::Button* btnDiamond = nullptr;
  engine::Text* txtCost = nullptr;
  int32_t diamondCost = actions::kOfflineDiamondCost;
  double reward = 0.0;  // the offer shown

  // The offline earnings' hook after a resume: shows the saved offer, once no
  // new-floor announcement waits (else ShowWaiting does when the last is answered).
  void OpenWindow(int64_t _offlineTime);
  // Opens the window for an offer that waited for the new-floor announcements.
  static void ShowWaiting();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  // Closed another way (Escape) with the offer unpaid, it pays as the close button.
  void OnPreClose() override;

  void OnCloseClick();
  void OnAdClick();
  void OnDiamondClick();

 private:
  void Show();
  void CloseAfterPay();
  engine::Vector3 FlyFrom();

  ButtonBindings buttons_;
};

}  // namespace bw
