/*
 * Supplies typed reads over the variant values, the process-wide store slot and the in-memory
 * store that fills the slot at first. The typed getters go through the virtual Find, so they serve
 * whichever store is installed; Current hands out the slot's content and Install swaps it.
 */
#include "engine/prefs/pref_store.h"

#include "engine/prefs/memory_pref_store.h"

namespace bw::engine {

namespace {

std::unique_ptr<PrefStore>& Slot() {
  // Never destroyed: a late save at exit must still find a store.
  static auto* slot = new std::unique_ptr<PrefStore>(std::make_unique<MemoryPrefStore>());
  return *slot;
}

}  // namespace

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
  const PrefValue* v = Find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  const PrefValue* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  const PrefValue* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

PrefStore& PrefStore::Current() { return *Slot(); }

void PrefStore::Install(std::unique_ptr<PrefStore> store) {
  // A null store is ignored, so Current keeps one to return. Installing destroys the previous
  // store, and references taken from Current before that no longer hold.
  if (store) Slot() = std::move(store);
}

// The pointer stays valid until its key is deleted; a later Set changes the value behind it.
const PrefValue* MemoryPrefStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void MemoryPrefStore::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

void MemoryPrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryPrefStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

}  // namespace bw::engine
