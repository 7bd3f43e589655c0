// Calls from the meta features into the layers above them. The composition
// root installs them at start-up; with nothing installed a call does nothing.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace bw {

struct FeaturesHooks {
  // The toast ZubMsgTipWindow.ShowTip: the key's translation formatted with the arguments.
  static inline std::function<void(std::string_view key, std::span<const std::string> args)> showTip;

  static void ShowTip(std::string_view key, std::span<const std::string> args) {
    if (showTip) showTip(key, args);
  }

  // WindowMgr.HasWindow: whether the game ships the window of that class, so a
  // hint never points to a feature still to come.
  static inline std::function<bool(std::string_view windowClass)> hasWindow;

  static bool HasWindow(std::string_view windowClass) { return hasWindow && hasWindow(windowClass); }

  // Unregisters every hook.
  static void Clear() {
    showTip = nullptr;
    hasWindow = nullptr;
  }
};

}  // namespace bw
