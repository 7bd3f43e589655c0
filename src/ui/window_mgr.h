// Creates, opens, closes and groups the windows by class name. A window is
// made from the template "ui/Win_" + its class name on first request, kept
// for the rest of the run and parented under the UI root's panel of its layer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "core/singleton_mono_behavior.h"
#include "ui/mask_item_view.h"

namespace bw::engine {
class GameObject;
}

namespace bw {

class BaseWindow;

class WindowMgr : public Singleton<WindowMgr> {
 public:
  // The name a window class goes by: its simple type name ("LoadingWindow").
  template <typename T>
  static constexpr std::string_view ClassName() {
    return singleton_detail::SimpleTypeName<T>();
  }

  // Every window created so far (null for a name whose creation failed).
  std::map<std::string, BaseWindow*, std::less<>> allList;
  // Names of the open windows, in opening order.
  std::vector<std::string> openList;
  std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

  void Init() {}
  // Empties the three collections.
  void Clear();

  template <typename T>
  void OpenWindow() {
    OpenWindow(ClassName<T>());
  }
  template <typename T>
  void CloseWindow() {
    CloseWindow(ClassName<T>());
  }
  void OpenWindow(std::string_view name);
  void CloseWindow(std::string_view winName);
  void CloseGroupWindow(int group);
  // Closes the pop-up (a Modal window) opened last, the one in front; false
  // when none is open. The main screen's Normal windows, toasts and the
  // loading curtain are never closed this way.
  bool CloseTopPopup();
  // The window of that class, created (hidden) on first request; null when it cannot be.
  BaseWindow* GetWindow(std::string_view name);
  bool IsOpen(std::string_view name) const;
  // Whether the game ships the window's template, so opening it can succeed.
  static bool HasWindow(std::string_view name);

  BaseWindow* InstantiateWin(std::string_view winName);
  void WinSetParent(BaseWindow* window);
  // A free mask (made when none is free), set up behind the window.
  MaskItemView* GetMaskView(engine::GameObject* window);
};

}  // namespace bw
