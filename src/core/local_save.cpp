/*
 * Forwards typed reads and writes to the current preference store. Bools travel as ints and lists
 * as JSON strings, so both end up in the plain int and string calls.
 */
#include "core/local_save.h"

#include "engine/log/debug.h"
#include "engine/prefs/pref_store.h"
#include "engine/text/number_text.h"

namespace bw {

namespace {

// Looked up on every call instead of being kept, so a change of the current store takes effect at
// once.
engine::PrefStore& Store() { return engine::PrefStore::Current(); }

}  // namespace

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
void LocalSave::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
  // The default takes the same path as a stored value: a missing key with default true yields 1
  // and reads true, while a stored 2 reads false whatever the default.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }

template <SerializableElement T>
void LocalSave::SetList(std::string_view key, const std::vector<T>& list) {
  SetString(key, ToJson(Serialization<T>(list)));
}

template <SerializableElement T>
std::vector<T> LocalSave::GetList(std::string_view key) {
  std::string text = GetString(key, "");
  Serialization<T> list;
  // Leaves before parsing, so a list that was never saved logs no error.
  if (text.empty()) return {};
  std::string error;
  // A failed parse is only logged and then falls through to ToList, so the empty result relies on
  // FromJson leaving no elements behind.
  if (!FromJson(text, list, error))
    engine::Debug::LogError("LocalSave.GetList: the list under \"" + std::string(key) + "\" is unreadable (" +
                            error + "): " + text);
  return list.ToList();
}

// The list templates are defined in this source file, so an element type outside the list below
// compiles elsewhere but fails to link.
#define BW_LOCAL_SAVE_LIST(T)                                                   \
  template void LocalSave::SetList<T>(std::string_view, const std::vector<T>&); \
  template std::vector<T> LocalSave::GetList<T>(std::string_view);

BW_SERIALIZABLE_ELEMENTS(BW_LOCAL_SAVE_LIST)

std::string LocalSave::KeyOf(std::string_view name, int64_t value) {
  return name.empty() ? engine::ToText(value) : std::string(name);
}

// Flushes only what has reached the store; Launch::Save therefore sends SaveGame first, so that
// handlers can write their values.
bool LocalSave::SaveAll() { return Store().Flush(); }
void LocalSave::DeleteAll() { Store().DeleteAll(); }

void LocalSave::Tick(double unscaledSeconds, engine::PrefStore::WriteBack writeBack) {
  Store().Tick(unscaledSeconds, writeBack);
}
engine::PrefStore::Notice LocalSave::TakeNotice() { return Store().TakeNotice(); }

}  // namespace bw
