// One round button of the tip column: a gift or a hint waiting for a tap.
#pragma once

#include <cstdint>
#include <string>

#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
}  // namespace bw::engine

namespace bw {

class TipInfo;
class TipPanelProxy;

class TipBtnView {
 public:
  TipBtnView(engine::GameObject* go, TipPanelProxy* panel);
  TipBtnView(const TipBtnView&) = delete;
  TipBtnView& operator=(const TipBtnView&) = delete;

  engine::GameObject* go = nullptr;
  TipInfo* tipInfo = nullptr;
  bool isShow = false;
  engine::Button* btnTip = nullptr;
  engine::Image* imgIcon = nullptr;
  int32_t factoryID = 0;
  TipPanelProxy* tipPanel = nullptr;

  // Shows the tip at the end of the column.
  void Show(TipInfo* tip);
  // Opens the tip's window and hides the button.
  void OnClick();

 private:
  std::string iconName_;
  ButtonBindings buttons_;
};

}  // namespace bw
