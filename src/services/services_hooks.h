// Calls from the services into the layers above them. The composition root
// installs them at start-up; with nothing installed a call does nothing.
#pragma once

#include <functional>

namespace bw {

struct ServicesHooks {
  // The toast ZubMsgTipWindow.ShowNoAdTip ("No Ad Ready!") of the UI.
  static inline std::function<void()> showNoAdTip;

  static void ShowNoAdTip() {
    if (showNoAdTip) showNoAdTip();
  }

  // Unregisters every hook.
  static void Clear() { showNoAdTip = nullptr; }
};

}  // namespace bw
