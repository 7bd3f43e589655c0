// The rating prompt: yes hands over to the platform's rating flow, no just
// closes. Both close the window.
#pragma once

#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
}

namespace bw {

class RateWindow : public BaseWindowWrapper<RateWindow> {
 public:
  engine::Button* btnYes = nullptr;
  engine::Button* btnNo = nullptr;

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

  void OnYesClick();
  void OnNoClick();

 private:
  ButtonBindings buttons_;
};

}  // namespace bw
