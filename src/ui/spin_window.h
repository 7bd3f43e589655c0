// The spin wheel: one rewarded ad per spin, a prize drawn by weight, three
// seconds of turning that end on the drawn slot under the pointer, then the
// reward and its icons flying to the currency bar. While the wheel turns,
// both buttons are ignored.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"
#include "ui/spin_view.h"

namespace bw::engine {
class Button;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
 public:
  static constexpr float kTurnSeconds = 3.0f;

  engine::Tween tweener;  // the running turn; inactive while the wheel stands
  engine::Button* btnSpin = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Transform* spinParent = nullptr;
  std::vector<std::unique_ptr<SpinView>> viewList;
  engine::Text* textSpin = nullptr;
  int32_t spinIndex = 0;  // the row drawn for the running turn

  void InitCtrl() override;
  void OnPreOpen() override { RefreshList(); }
  void InitMsg() override;
  void ClearMsg() override;

  bool IsTurning() const { return tweener.IsActive(); }
  void OnSpinClick();
  void SuccessAD() { StartSpin(); }
  void StartSpin();
  void RefreshList();
  void OnCloseClick();
  // The turn that ends `a` degrees (mod 360) after standing at `z`: two to four full turns.
  static float TurnDegrees(float z, float a) { return 1080.0f - z + a; }

 private:
  void OnTurnComplete();

  ButtonBindings buttons_;
};

}  // namespace bw
