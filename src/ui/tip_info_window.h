// The base of the tip windows that show one tip from the tip column: its
// title, icon, close and OK buttons. Closing the window hands the tip back to
// its family, which may then offer it again.
#pragma once

#include "core/util.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/tip_info.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw {

template <typename T>
class TipInfoWindow : public BaseWindowWrapper<T> {
 public:
  engine::Button* btnClose = nullptr;
  engine::Button* btnOK = nullptr;
  engine::Text* txtTitle = nullptr;
  engine::Text* txtBtn = nullptr;
  engine::Image* imgIcon = nullptr;
  TipInfo* tipInfo = nullptr;

  void InitCtrl() override {
    engine::GameObject* go = &this->gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    btnOK = Util::GetChildControl<engine::Button>(go, "Root/BG/btnOK");
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/BG/title");
    txtBtn = Util::GetChildControl<engine::Text>(go, "Root/BG/btnOK/Text");
    imgIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/icon");
  }
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override {
    buttons_.Add(btnClose, [this] { OnCloseClick(); });
    buttons_.Add(btnOK, [this] { OnOKClick(); });
  }
  void ClearMsg() override { buttons_.Clear(); }
  void OnPreClose() override {
    if (tipInfo) tipInfo->Recycle();
    tipInfo = nullptr;
  }

  virtual void Refresh() = 0;
  virtual void OnCloseClick() { this->CloseWindow(); }
  virtual void OnOKClick() = 0;

 protected:
  // A tip still held (its window asked to show another) goes back to its
  // family first, so the family's count of tips on screen stays true.
  void TakeTip(TipInfo* tip) {
    if (tipInfo && tipInfo != tip) tipInfo->Recycle();
    tipInfo = tip;
  }

  ButtonBindings buttons_;
};

}  // namespace bw
