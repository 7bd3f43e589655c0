/*
 * Opens the loading window for a one-second curtain, and keeps its progress handler registered
 * from opening to closing.
 */
#include "ui/loading_window.h"

#include "core/send.h"
#include "economy/tool_mgr.h"

namespace bw {

void LoadingWindow::CutScene() {
  WindowMgr::Instance().OpenWindow<LoadingWindow>();
  // The callback captures nothing: it finds the window by class name when it fires.
  ToolMgr::Timer(1.0f, [] { WindowMgr::Instance().CloseWindow<LoadingWindow>(); });
}

void LoadingWindow::InitMsg() {
  Send::RegisterMsg(SendType::LoadingProgress,
                    BroadcastCallBack::Bind<&LoadingWindow::OnLoadingProgress>(this));
}

void LoadingWindow::ClearMsg() {
  Send::UnregisterMsg(SendType::LoadingProgress,
                      BroadcastCallBack::Bind<&LoadingWindow::OnLoadingProgress>(this));
}

void LoadingWindow::OnLoadingProgress(Payload) {}

}  // namespace bw
