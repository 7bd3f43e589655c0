// How the state switcher reaches the window framework: the UI registers these
// at start-up. Unregistered, switching states opens and closes nothing.
#pragma once

#include <functional>
#include <string_view>

namespace bw {

struct StateWindowHooks {
  // Closes every open window of the given window group.
  std::function<void(int group)> closeGroupWindow;
  // Opens the window of the given class name ("MainWindow").
  std::function<void(std::string_view windowClass)> openWindow;
};

}  // namespace bw
