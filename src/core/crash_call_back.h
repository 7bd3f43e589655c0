// Hooks the native crash reporter up at start-up. On the desktop the reporter
// is a fatal-signal handler that only writes a crash note: flushing the save
// inside a signal handler is not safe, and the store commits on its own.
#pragma once

#include "engine/scene/component.h"

namespace bw {

class CrashCallBack : public engine::Component {
 public:
  void Awake() override;

  // Called back by the native reporter once it is ready.
  void CarshInitCallBack();
  // Crash reports from a native reporter that can call back safely.
  void CarshCallBack();
  void CarshHandle();
};

}  // namespace bw
