// The click listeners one panel puts on its buttons while it is open, removed
// together by Clear(), so unbinding cannot drift from binding.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_event.h"

namespace bw::engine {
class Button;
}

namespace bw {

class ButtonBindings {
 public:
  // A missing button (a template without the node) binds nothing.
  void Add(engine::Button* button, std::function<void()> onClick);
  // Opens the named window. The button shows only while the game ships that
  // window, so a press never ends in a missing-window error.
  void AddWindow(engine::Button* button, std::string windowName);
  void Clear();

 private:
  std::vector<std::pair<engine::Button*, engine::UiEvent<>::Id>> entries_;
};

}  // namespace bw
