// A second toast window of the same design; no feature opens it.
#pragma once

#include "ui/toast_window.h"

namespace bw {

class MsgTipWindow : public ToastWindow<MsgTipWindow> {};

}  // namespace bw
