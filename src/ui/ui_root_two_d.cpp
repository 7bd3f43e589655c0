/*
 * Keeps one live UI root and places windows under its four layer panels. Create instantiates the
 * template, Awake records the root and finds the panels, and Create then reads the result back
 * through Instance. SortWindow relies on those cached panels, and OnDestroy drops the pointer so
 * that a new root can take its place.
 */
#include "ui/ui_root_two_d.h"

#include <string_view>

#include "core/local_asset_mgr.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "ui/window_mgr.h"

namespace bw {

namespace {

UIRootTwoD* instance = nullptr;

// The first node of that name below the root, depth first.
engine::Transform* FindDeep(engine::Transform& node, std::string_view name) {
  for (engine::Transform* child : node.children()) {
    // A child is tested before its own subtree, and that subtree before the next sibling.
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

UIRootTwoD* UIRootTwoD::Instance() { return instance && !instance->destroyed() ? instance : nullptr; }

UIRootTwoD* UIRootTwoD::Create() {
  LocalAssetMgr::TemplatePtr prefab = LocalAssetMgr::Load_UIPrefab("UIRoot");
  if (!prefab) return nullptr;
  engine::Instantiate(*prefab);
  return Instance();
}

void UIRootTwoD::Awake() {
  if (Instance()) {
    // Destroyed at the end of the frame: freeing the object inside its own wake-up is unsafe.
    engine::GameObject::Destroy(&gameObject());
    engine::Debug::Log(" UIRoot2D Already Awaked !!! ");
    return;
  }
  instance = this;
  engine::Transform& root = transform();
  normalCanvas = FindDeep(root, "NormalPanel");
  modalCanvas = FindDeep(root, "ModalPanel");
  tipCanvas = FindDeep(root, "TipsPanel");
  systemCanvas = FindDeep(root, "SystemPanel");
}

void UIRootTwoD::Update() {
  // A duplicate root waiting for its destruction fails the first test, so one key press closes one
  // pop-up.
  if (instance == this && engine::Input::GetKeyDown(engine::KeyCode::Escape))
    WindowMgr::Instance().CloseTopPopup();
}

void UIRootTwoD::OnDestroy() {
  // A duplicate's destruction must leave the first root's pointer alone.
  if (instance == this) instance = nullptr;
}

void UIRootTwoD::SortWindow(engine::Transform* window, WindowType winType) {
  if (!window) return;
  engine::Transform* panel = nullptr;
  switch (winType) {
    case WindowType::Normal:
      panel = normalCanvas;
      break;
    case WindowType::Modal:
      panel = modalCanvas;
      break;
    case WindowType::Tips:
      panel = tipCanvas;
      break;
    case WindowType::System:
      panel = systemCanvas;
      break;
  }
  // With no panel found, the window stays under its present parent.
  if (panel) window->SetParent(panel, false);
}

}  // namespace bw
