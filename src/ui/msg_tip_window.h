// The toast that stays until the player closes it, for what holds for the
// whole run (the save is not being written) and must not pass unread.
#pragma once

#include <limits>

#include "ui/toast_window.h"

namespace bw {

class MsgTipWindow : public ToastWindow<MsgTipWindow> {
 public:
  MsgTipWindow() { closeTime = std::numeric_limits<float>::infinity(); }
};

}  // namespace bw
