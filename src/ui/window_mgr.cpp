/*
 * Keeps one instance of each window by name and tracks which ones are open. GetWindow serves from
 * allList or builds the window from its template and parents it by layer. OpenWindow then closes
 * the window's group, records the name in openList and starts the opening; CloseWindow takes the
 * name out before it starts the closing. Both rely on the window's own hasOpen flag to ignore
 * repeated calls.
 */
#include "ui/window_mgr.h"

#include <algorithm>

#include "core/local_asset_mgr.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/format.h"
#include "ui/base_window.h"
#include "ui/ui_root_two_d.h"
#include "ui/window_info.h"

namespace bw {

using engine::Debug;

// The window pointers are dropped without destroying their objects, while the mask views are owned
// by their list and are deleted with it.
void WindowMgr::Clear() {
  allList.clear();
  openList.clear();
  maskItemViewList.clear();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
  if (auto it = allList.find(name); it != allList.end()) return it->second;
  BaseWindow* window = InstantiateWin(name);
  if (window) WinSetParent(window);
  // A null result is stored too, so a window that could not be made is not tried again until
  // Clear.
  allList.emplace(std::string(name), window);
  return window;
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
  LocalAssetMgr::TemplatePtr prefab = LocalAssetMgr::Load_UI(winName);
  if (!prefab) {
    Debug::LogError(engine::Format("无法获得窗口{0}资源！", winName));
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*prefab);
  // Woken once even from an inactive template, so its controls are found now.
  go->SetActive(true);
  go->SetName("Win_" + std::string(winName));
  go->SetActive(false);
  auto* window = go->GetComponent<BaseWindow>();
  if (!window) {
    Debug::LogError("预制上没有挂对应的脚本:" + std::string(winName));
    engine::GameObject::Destroy(go);
    return nullptr;
  }
  return window;
}

void WindowMgr::WinSetParent(BaseWindow* window) {
  UIRootTwoD* root = UIRootTwoD::Instance();
  if (!root) root = UIRootTwoD::Create();
  if (root) root->SortWindow(&window->transform(), window->windowInfo()->windowType);
}

bool WindowMgr::IsOpen(std::string_view name) const {
  return std::find(openList.begin(), openList.end(), name) != openList.end();
}

bool WindowMgr::HasWindow(std::string_view name) {
  // Only resolves the template's path; no window is created and allList stays as it is.
  return engine::Resources::Resolve(std::string(LocalAssetMgr::basic_ui) + "Win_" + std::string(name),
                                    {".json"})
      .has_value();
}

void WindowMgr::OpenWindow(std::string_view name) {
  BaseWindow* window = GetWindow(name);
  if (!window) {
    Debug::LogError("open window fail window is null " + std::string(name));
    return;
  }
  // This check must come before the group is closed: CloseGroupWindow makes no exception for the
  // requested window and would close it if it were already open.
  if (window->hasOpen) return;
  if (int group = window->windowInfo()->group; group != 0) CloseGroupWindow(group);
  openList.emplace_back(name);
  window->transform().SetAsLastSibling();
  window->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view winName) {
  BaseWindow* window = GetWindow(winName);
  if (!window) {
    Debug::LogError("open window fail window is null " + std::string(winName));
    return;
  }
  if (!window->hasOpen) return;
  std::erase(openList, winName);
  window->DoClose(true);
}

bool WindowMgr::CloseTopPopup() {
  // With a Normal, a Modal and a Tips window opened in that order, the backward walk skips the
  // Tips one and closes the Modal one.
  for (auto it = openList.rbegin(); it != openList.rend(); ++it) {
    auto found = allList.find(*it);
    if (found == allList.end() || !found->second ||
        found->second->windowInfo()->windowType != WindowType::Modal)
      continue;
    // A copy: closing erases the name from the list it lives in.
    CloseWindow(std::string(*it));
    return true;
  }
  return false;
}

void WindowMgr::CloseGroupWindow(int group) {
  // Loops over a copy because closing a window takes its name out of openList.
  const std::vector<std::string> open = openList;
  for (const std::string& name : open) {
    auto it = allList.find(name);
    if (it != allList.end() && it->second && it->second->hasOpen && it->second->windowInfo()->group == group)
      it->second->CloseWindow();
  }
}

MaskItemView* WindowMgr::GetMaskView(engine::GameObject* window) {
  MaskItemView* view = nullptr;
  for (const auto& m : maskItemViewList)
    if (m->State == UIMaskState::None) {
      view = m.get();
      break;
    }
  // The pool grows only when no mask has the state None. Growing it leaves earlier pointers valid,
  // since the list holds owning pointers and not the views themselves.
  if (!view) {
    LocalAssetMgr::TemplatePtr prefab = LocalAssetMgr::Load_UIPrefab("WindowMask");
    if (!prefab) return nullptr;
    maskItemViewList.push_back(std::make_unique<MaskItemView>(engine::Instantiate(*prefab)));
    view = maskItemViewList.back().get();
  }
  view->SetData(window);
  return view;
}

}  // namespace bw
