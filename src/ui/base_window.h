// The life cycle every window shares: created hidden on first use (controls
// found, close area added), opened (handlers registered, shown, open animation,
// mask) and closed (handlers removed, close animation, hidden), any number of
// times. Animations run on unscaled time. Concrete windows derive from
// BaseWindowWrapper<T> and override the virtual steps.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/window_type.h"

namespace bw::engine {
class CanvasGroup;
class GameObject;
}  // namespace bw::engine

namespace bw {

class MaskItemView;
class WindowInfo;

class BaseWindow : public engine::Component {
 public:
  engine::GameObject* emptyClose = nullptr;  // the close area behind the content
  MaskItemView* mask = nullptr;              // the mask in use
  WindowInfo* m_windowInfo = nullptr;
  bool hasOpen = false;
  engine::Tween tweener;  // the running open or close animation
  engine::CanvasGroup* canvasGroup = nullptr;

  // The cached WindowInfo (one with defaults is added when the template has none).
  WindowInfo* windowInfo();
  // The class name the window manager knows the window by ("ZubMsgTipWindow").
  virtual std::string_view className() const;

  void DoOpen();
  void DoClose(bool needPlay);
  void ResetWindow();
  void PlayOpenAnim();
  void PlayCloseAnim();
  void AddMask();
  void AddClose();

  virtual void InitCtrl() {}
  virtual void DestroyUI() {}
  virtual void OnPreOpen() {}
  virtual void OnOpen() {}
  virtual void OnPreClose() {}
  // Frees the mask and hides the window; overrides call it.
  virtual void OnClose();
  virtual void InitMsg() {}
  virtual void ClearMsg() {}
  virtual void InitBtn() {}
  // Asks WindowMgr to close this window by its class name.
  virtual void CloseWindow();

  // When the window is created: the close area, the controls, the alpha group.
  void Awake() override;

 private:
  void StopAnim();
  void Animate(OpenAnimType kind, bool opening);

  engine::Tween alphaTweener_;  // the alpha half of ScaleAndAlpha
};

}  // namespace bw
