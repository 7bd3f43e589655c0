/*
 * Shows the loading window for one second by timer and, while subscribed, receives loading
 * progress that its handler ignores.
 */
#include "ui/loading_window.h"

#include "economy/tool_mgr.h"

namespace bw {

void LoadingWindow::CutScene() {
  WindowMgr::Instance().OpenWindow<LoadingWindow>();
  ToolMgr::Timer(1.0f, [] { WindowMgr::Instance().CloseWindow<LoadingWindow>(); });
}

void LoadingWindow::InitMsg() {
  subs_.Add<&LoadingWindow::OnLoadingProgress>(SendType::LoadingProgress, this);
}

void LoadingWindow::ClearMsg() { subs_.Clear(); }

void LoadingWindow::OnLoadingProgress(Payload) {}

}  // namespace bw
