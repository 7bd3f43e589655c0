/*
 * Takes a window through opening and closing, with its message handlers, animation and mask.
 * DoOpen resets the pose and runs the hooks before it activates the object and animates; DoClose
 * drops the handlers first and ends in OnClose, at once or after the animation. Animate serves
 * both directions and signals the end through OnOpen or OnClose. The settings come from the
 * WindowInfo component.
 */
#include "ui/base_window.h"

#include <string>

#include "core/local_asset_mgr.h"
#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui/mask_item_view.h"
#include "ui/window_info.h"
#include "ui/window_mgr.h"

namespace bw {

using engine::Debug;

WindowInfo* BaseWindow::windowInfo() {
  // Looked up on first use, so callers need not wait for Awake, and a window without the component
  // gets one added.
  if (!m_windowInfo) m_windowInfo = Util::AddMissingComponent<WindowInfo>(&gameObject());
  return m_windowInfo;
}

std::string_view BaseWindow::className() const {
  // Win_Shop gives Shop; a name without the prefix is returned whole. CloseWindow hands the result
  // to WindowMgr.
  std::string_view name = gameObject().name();
  return name.starts_with("Win_") ? name.substr(4) : name;
}

void BaseWindow::Awake() {
  AddClose();
  InitCtrl();
  canvasGroup = Util::AddMissingComponent<engine::CanvasGroup>(&gameObject());
}

void BaseWindow::AddClose() {
  if (!windowInfo()->closeOnEmpty || emptyClose) return;
  LocalAssetMgr::TemplatePtr prefab = LocalAssetMgr::Load_UIPrefab("WindowClose");
  if (!prefab) return;
  engine::GameObject* area = engine::Instantiate(*prefab, &transform());
  area->SetLayer(gameObject().layer());
  area->SetName("EmptyClose");
  area->transform().SetAsFirstSibling();
  if (auto* button = area->GetComponent<engine::Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { CloseWindow(); });
  }
  emptyClose = area;
}

void BaseWindow::DoOpen() {
  if (hasOpen) return;
  hasOpen = true;
  // A window hidden by OnClose gets its pose and content back before it is shown again.
  ResetWindow();
  OnPreOpen();
  InitMsg();
  gameObject().SetActive(true);
  PlayOpenAnim();
  AddMask();
}

void BaseWindow::DoClose(bool needPlay) {
  if (!hasOpen) return;
  // Cleared before the hooks, so a DoClose called from inside one of them returns at once.
  hasOpen = false;
  ClearMsg();
  OnPreClose();
  if (needPlay)
    PlayCloseAnim();
  else
    OnClose();
}

void BaseWindow::ResetWindow() {
  engine::Transform& t = transform();
  t.SetLocalPosition(windowInfo()->openAnimType == OpenAnimType::Position ? windowInfo()->openPos
                                                                          : engine::Vector3::zero());
  // A closing animation can leave scale or alpha at 0. A window closed by Scale and opened by
  // Alpha would stay invisible without this.
  t.SetLocalScale(engine::Vector3::one());
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
}

void BaseWindow::StopAnim() {
  tweener.Kill();
  alphaTweener_.Kill();
}

void BaseWindow::PlayOpenAnim() { Animate(windowInfo()->openAnimType, true); }

void BaseWindow::PlayCloseAnim() { Animate(windowInfo()->closeAnimType, false); }

void BaseWindow::Animate(OpenAnimType kind, bool opening) {
  // A close may arrive while the opening still plays; two tweens must not drive the same
  // transform.
  StopAnim();
  auto done = [this, opening] {
    if (opening)
      OnOpen();
    else
      OnClose();
  };
  if (kind == OpenAnimType::None) return done();
  if (kind == OpenAnimType::Custom) {
    done();
    Debug::LogError("未实现");
    return;
  }
  const WindowInfo& info = *windowInfo();
  engine::Transform& t = transform();
  const bool scale = kind == OpenAnimType::Scale || kind == OpenAnimType::ScaleAndAlpha;
  const bool alpha = (kind == OpenAnimType::Alpha || kind == OpenAnimType::ScaleAndAlpha) && canvasGroup;
  if (kind == OpenAnimType::Position) {
    t.SetLocalPosition(opening ? info.defaultPos : info.openPos);
    tweener = engine::Tweens::LocalMove(t, opening ? info.openPos : info.defaultPos, info.animTime);
  }
  if (alpha) {
    if (opening) canvasGroup->SetAlpha(0.0f);
    alphaTweener_ = engine::Tweens::Fade(*canvasGroup, opening ? 1.0f : 0.0f, info.animTime).SetUpdate(true);
  }
  if (scale) {
    if (opening) t.SetLocalScale(engine::Vector3::zero());
    // With ScaleAndAlpha the scale animation is the one that signals the end.
    tweener = engine::Tweens::Scale(t, opening ? 1.0f : 0.0f, info.animTime);
  } else if (alpha) {
    // A fade without scaling becomes the main tween, so the shared ending below waits for it.
    tweener = alphaTweener_;
    alphaTweener_ = {};
  }
  if (!tweener.IsActive()) return done();  // an Alpha window without its group
  tweener.SetUpdate(true).OnComplete(done);
}

void BaseWindow::AddMask() {
  if (!windowInfo()->mask) return;
  // Reopening during the closing animation finds the earlier mask still held, and it is released
  // before a new one is taken.
  if (mask) {
    mask->ClearData();
    mask = nullptr;
  }
  mask = WindowMgr::Instance().GetMaskView(&gameObject());
}

void BaseWindow::OnClose() {
  // Released here rather than in DoClose, so the mask stays up while the closing animation plays.
  if (mask) {
    mask->ClearData();
    mask = nullptr;
  }
  gameObject().SetActive(false);
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(className()); }

}  // namespace bw
