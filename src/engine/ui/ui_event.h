// A listener list for UI controls (a button's onClick, an event trigger's
// entries, a scroll view's value change): add returns an id that removes the
// listener again. Listeners may add or remove listeners while it is invoked;
// one added during an invocation first runs on the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bw::engine {

template <typename... Args>
class UiEvent {
 public:
  using Id = uint32_t;
  using Listener = std::function<void(Args...)>;

  Id AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(Id id) {
    for (Entry& e : listeners_)
      if (e.id == id) e.fn = nullptr;
    Compact();
  }
  void RemoveAllListeners() {
    for (Entry& e : listeners_) e.fn = nullptr;
    Compact();
  }
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i)
      if (listeners_[i].fn) {
        Listener fn = listeners_[i].fn;  // the listener may remove itself
        fn(args...);
      }
    --depth_;
    Compact();
  }
  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const Entry& e : listeners_) n += e.fn ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  }

  std::vector<Entry> listeners_;
  Id lastId_ = 0;
  int depth_ = 0;
};

}  // namespace bw::engine
