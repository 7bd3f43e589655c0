// The treasure chest from the tip column: sold for a pile of cash (after
// which an interstitial ad may show). A tap beside the panel leaves it unsold.
#pragma once

#include <cstdint>

#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class TipGiftInfo;
class TipInfo;

class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
 public:
  engine::Button* btnSell = nullptr;
  engine::Text* txtTitle = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtCount = nullptr;
  engine::Image* imgIcon = nullptr;
  TipGiftInfo* tipGiftInfo = nullptr;
  int32_t factoryID = 0;
  double reward = 0.0;

  // Shows a gift tip's chest for `factoryID`, its price drawn now; any other tip is refused (logged).
  void OpenWindow(TipInfo* tip, int32_t factoryID);

  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;
  void ClearMsg() override { buttons_.Clear(); }
  void OnPreClose() override;
  void Refresh();
  void OnSellClick();

 private:
  ButtonBindings buttons_;
};

}  // namespace bw
