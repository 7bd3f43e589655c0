/*
 * Translates window changes into focus, pause and quit calls on the application. Only focus is
 * remembered here, starting as focused, so a repeated gain or loss goes no further, while pause
 * and close changes are passed on each time.
 */
#include "platform/sdl/window_lifecycle.h"

#include "engine/scene/application.h"

namespace bw::platform {

using engine::Application;

void WindowLifecycle::Apply(WindowChange change) {
  switch (change) {
    case WindowChange::FocusGained:
      if (focused_) return;
      focused_ = true;
      Application::NotifyFocus(true);
      return;
    case WindowChange::FocusLost:
      if (!focused_) return;
      focused_ = false;
      // Tested first because calling an empty std::function throws.
      if (onFocusLost_) onFocusLost_();
      Application::NotifyFocus(false);
      return;
    case WindowChange::Minimized:
    case WindowChange::Hidden:
      Application::SetPaused(true);
      return;
    case WindowChange::Restored:
    case WindowChange::Shown:
      Application::SetPaused(false);
      return;
    case WindowChange::Close:
      Application::NotifyQuit();
      Application::Quit();
      return;
  }
}

}  // namespace bw::platform
