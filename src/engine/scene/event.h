// A small list of listeners with add/remove by id. Safe against listeners that
// add or remove listeners while it is raised.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bw::engine {

template <typename... Args>
class Event {
 public:
  using Id = uint32_t;

  Id Add(std::function<void(Args...)> listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Remove(Id id) {
    for (auto& l : listeners_)
      if (l.id == id) l.fn = nullptr;
  }
  void Raise(Args... args) {
    // Index loop over a list that may grow; removed entries are skipped.
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i].fn) {
        auto fn = listeners_[i].fn;
        fn(args...);
      }
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  }
  bool empty() const {
    for (const auto& l : listeners_)
      if (l.fn) return false;
    return true;
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> listeners_;
  Id lastId_ = 0;
};

}  // namespace bw::engine
