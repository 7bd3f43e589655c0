// The application's life as the platform reports it: focus changes, pause
// (gone to the background), and quit. The runner raises these; the game listens.
#pragma once

#include "engine/replay/recorder.h"
#include "engine/scene/event.h"

namespace bw::engine {

class Application {
 public:
  // Raised with false when the application loses focus, true when it regains it.
  static Event<bool>& focusChanged() { return focusChanged_; }
  // Raised once when the application quits, before the process exits.
  static Event<>& quitting() { return quitting_; }

  static void NotifyFocus(bool focused) {
    Recorder::Add(recording::Kind::Focus, static_cast<uint8_t>(focused));
    focusChanged_.Raise(focused);
  }
  static void NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    Recorder::Add(recording::Kind::Quit);
    quitting_.Raise();
  }

  // Asks the runner to end the frame loop after the current frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  static bool isPaused() { return paused_; }
  // Raised with true when the application goes to the background, false when it returns.
  static Event<bool>& pauseChanged() { return pauseChanged_; }
  static void SetPaused(bool paused) {
    if (paused == paused_) return;
    Recorder::Add(recording::Kind::Pause, static_cast<uint8_t>(paused));
    paused_ = paused;
    pauseChanged_.Raise(paused);
  }

  // Back to a fresh start, telling no one: in front, no quit asked or announced.
  static void Reset() { quitRequested_ = quitNotified_ = paused_ = false; }

 private:
  static inline Event<bool> focusChanged_;
  static inline Event<> quitting_;
  static inline Event<bool> pauseChanged_;
  static inline bool quitRequested_ = false;
  static inline bool quitNotified_ = false;
  static inline bool paused_ = false;
};

}  // namespace bw::engine
