// Stand-ins for the main screen's windows (MainWindow, TopDataWindow), which the
// game opens on reaching its main state but does not ship yet: plain windows
// without controls, so fixtures that boot the game open them as the game will.
#pragma once

namespace bw::test {

// While alive, the templates "ui/Win_MainWindow" and "ui/Win_TopDataWindow" are
// the stand-ins and every other template loads from the resource root as usual.
class StandInWindows {
 public:
  StandInWindows();
  ~StandInWindows();
  StandInWindows(const StandInWindows&) = delete;
  StandInWindows& operator=(const StandInWindows&) = delete;
};

}  // namespace bw::test
