// A stand-in for the main screen's MainWindow, which the game opens on reaching
// its main state but does not ship yet: a plain window without controls, so
// fixtures that boot the game open it as the game will.
#pragma once

namespace bw::test {

// While alive, the template "ui/Win_MainWindow" is the stand-in and every other
// template loads from the resource root as usual.
class StandInWindows {
 public:
  StandInWindows();
  ~StandInWindows();
  StandInWindows(const StandInWindows&) = delete;
  StandInWindows& operator=(const StandInWindows&) = delete;
};

}  // namespace bw::test
