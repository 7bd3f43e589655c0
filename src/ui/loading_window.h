// The loading screen of the Loading game state, and the one-second curtain
// that covers a factory switch.
#pragma once

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/base_window_wrapper.h"

namespace bw {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
 public:
  // Opens the loading window and closes it again after one second.
  static void CutScene();

  void InitMsg() override;
  void ClearMsg() override;
  // Loading progress is announced while open; the window shows no bar.
  void OnLoadingProgress(Payload objs);

 private:
  MsgSubscriptions subs_;
};

}  // namespace bw
