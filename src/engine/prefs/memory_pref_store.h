// A preference store that lives only in memory: tests, benchmarks, and the
// fallback before the durable store is installed.
#pragma once

#include <map>

#include "engine/prefs/pref_store.h"

namespace bw::engine {

class MemoryPrefStore : public PrefStore {
 public:
  const PrefValue* Find(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  bool Flush() override { return true; }
  std::vector<std::string> Keys() const override;

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace bw::engine
