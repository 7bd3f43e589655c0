// The rows of one reference table by key, in the order they were first stored (file
// order), as the row classes' `cacheMap` keeps them. Storing a row under a key that is
// already present replaces that row in its place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace bw {

template <typename Key, typename Row>
class RefTable {
 public:
  struct Entry {
    Key key;
    std::unique_ptr<const Row> row;
  };
  // Text keys are looked up by view, so a lookup never copies the key.
  using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  constexpr RefTable() = default;

  const Row* Find(LookupKey key) const {
    auto it = LowerBound(key);
    return it != index_.end() && it->first == key ? entries_[it->second].row.get() : nullptr;
  }
  bool Contains(LookupKey key) const { return Find(key) != nullptr; }

  void Set(Key key, std::unique_ptr<const Row> row) {
    auto it = LowerBound(key);
    if (it != index_.end() && it->first == key) {
      entries_[it->second].row = std::move(row);
      return;
    }
    index_.insert(it, {key, entries_.size()});
    entries_.push_back({std::move(key), std::move(row)});
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  using IndexEntry = std::pair<Key, std::size_t>;

  auto LowerBound(LookupKey key) const {
    return std::lower_bound(index_.begin(), index_.end(), key,
                            [](const IndexEntry& entry, LookupKey k) { return entry.first < k; });
  }

  std::vector<Entry> entries_;
  // Keys in ascending order with their place in entries_.
  std::vector<IndexEntry> index_;
};

}  // namespace bw
