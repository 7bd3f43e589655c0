// Process-wide display settings the game fixes at start-up. The window backend
// applies them; headless runs only remember them.
#pragma once

namespace bw::engine {

class PlatformSettings {
 public:
  // The device never dims or sleeps while the game runs.
  static void SetNeverSleep(bool never) {
    neverSleep_ = never;
    if (applier_) applier_();
  }
  // Present every vsyncCount-th vertical blank (0: no vsync).
  static void SetVSyncCount(int count) {
    vSyncCount_ = count;
    if (applier_) applier_();
  }
  static bool neverSleep() { return neverSleep_; }
  static int vSyncCount() { return vSyncCount_; }
  // The window backend installs this to apply the settings when they change.
  static void SetApplier(void (*applier)()) {
    applier_ = applier;
    if (applier_) applier_();
  }

 private:
  static inline bool neverSleep_ = false;
  static inline int vSyncCount_ = 0;
  static inline void (*applier_)() = nullptr;
};

}  // namespace bw::engine
