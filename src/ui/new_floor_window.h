// The announcement of a newly opened floor (its machine) or a newly reached
// product (its picture and star value). It shows the oldest announcement
// waiting in NewFloorQueue, the one place they are kept, so the console's
// newfloor-ok and this window's OK confirm the same one.
#pragma once

#include <cstdint>

#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class NewFloorInfo;

class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
 public:
  engine::GameObject* floorRoot = nullptr;
  engine::GameObject* itemRoot = nullptr;
  engine::Button* btnOk = nullptr;
  engine::Text* txtStar = nullptr;
  engine::Image* imgFloor = nullptr;
  engine::Image* imgItem = nullptr;
  engine::Text* txtTitle = nullptr;
  int32_t FactoryID = 0;  // of the announcement shown
  int32_t Index = 0;
  bool isItem = false;

  // An announcement joined the queue: shows the oldest waiting one unless the
  // window is already open (the new one then waits its turn).
  static void OpenWin(const NewFloorInfo& info);

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  // The OK button: confirms the announcement shown through the actions layer.
  void OnOkClick();

 private:
  void Show(const NewFloorInfo& info);

  ButtonBindings buttons_;
};

}  // namespace bw
