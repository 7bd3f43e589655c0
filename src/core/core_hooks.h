// Calls from the core framework into the game built on top of it (the economy,
// the missions, the window framework). The composition root installs them at
// start-up; with nothing installed a call does nothing and a query answers its
// stated default, so the core runs and is tested alone.
#pragma once

#include <functional>
#include <string_view>

namespace bw {

struct CoreHooks {
  // The factories' total income per second (default 0): play minutes count only while it is not 0.
  static inline std::function<double()> totalIncome;
  // One more minute of play: the play-time missions count it.
  static inline std::function<void()> playMinute;
  // The window framework closes every open window of a window group, and opens the window of
  // a class name ("MainWindow"); unset, switching game states opens and closes nothing.
  static inline std::function<void(int group)> closeGroupWindow;
  static inline std::function<void(std::string_view windowClass)> openWindow;

  static double TotalIncome() { return totalIncome ? totalIncome() : 0.0; }
  // Back to nothing installed, as before start-up.
  static void Clear() {
    totalIncome = nullptr;
    playMinute = nullptr;
    closeGroupWindow = nullptr;
    openWindow = nullptr;
  }
};

}  // namespace bw
