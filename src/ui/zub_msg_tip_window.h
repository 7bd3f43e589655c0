// The toast that shows one-line messages such as "No Ad Ready!".
#pragma once

#include "ui/toast_window.h"

namespace bw {

class ZubMsgTipWindow : public ToastWindow<ZubMsgTipWindow> {};

}  // namespace bw
