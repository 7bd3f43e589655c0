// The stage reset of one floor at its maximum level: the current stage, the
// next one and its medal. A rewarded ad is the only way to pay for it.
#pragma once

#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class FloorInfo;

class ResetWindow : public BaseWindowWrapper<ResetWindow> {
 public:
  engine::Button* btnClose = nullptr;
  engine::Button* btnAD = nullptr;
  engine::Text* txtCurLevel = nullptr;
  engine::Text* txtNextLevel = nullptr;
  engine::Text* txtIncome = nullptr;  // the template's own text
  engine::Image* btnIcon = nullptr;
  FloorInfo* info = nullptr;

  // The floor panel's reset button.
  static void OpenWin(FloorInfo& floor);

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  // Resets the floor once the ad has been watched, then closes.
  void OnAdClick();

 private:
  void Show(FloorInfo& floor);

  ButtonBindings buttons_;
};

}  // namespace bw
