/*
 * Remembers each listener's id beside its button, so Clear can remove exactly what was added.
 */
#include "ui/button_bindings.h"

#include "core/util.h"
#include "engine/ui/button.h"
#include "ui/window_mgr.h"

namespace bw {

void ButtonBindings::Add(engine::Button* button, std::function<void()> onClick) {
  if (button) entries_.emplace_back(button, button->onClick.AddListener(std::move(onClick)));
}

void ButtonBindings::AddWindow(engine::Button* button, std::string windowName) {
  if (!button) return;
  // Checked once per binding, and before the name is moved into the listener.
  const bool shipped = WindowMgr::HasWindow(windowName);
  Util::SetExpandActive(&button->gameObject(), shipped);
  if (shipped) Add(button, [name = std::move(windowName)] { WindowMgr::Instance().OpenWindow(name); });
}

// Calls into every stored button, so it must run while they still exist.
void ButtonBindings::Clear() {
  for (auto& [button, id] : entries_) button->onClick.RemoveListener(id);
  entries_.clear();
}

}  // namespace bw
