// The game's typed access to the preference store. Every setter writes to the
// store's memory at once; SaveAll makes everything written so far durable.
// Bools are stored as 1 or 0 and read true only from exactly 1; lists as the
// JSON text {"target":[...]}.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/serialization.h"
#include "engine/prefs/pref_store.h"

namespace bw {

// An enumeration whose values have names: an `EnumName(value)` found beside
// the enum (the name tables of refdata/enum_names.h give one) names the key.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumName(e) } -> std::convertible_to<std::string_view>;
};

class LocalSave {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static void SetInt(std::string_view key, int32_t value);
  // Keyed by the value's text form: SetInt(TaskType::BestScore, 5) writes
  // "BestScore"; a value without a name is keyed by its number.
  template <NamedEnum E>
  static int32_t GetInt(E obj, int32_t defaultValue) {
    return GetInt(EnumKey(obj), defaultValue);
  }
  template <NamedEnum E>
  static void SetInt(E obj, int32_t value) {
    SetInt(EnumKey(obj), value);
  }

  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);
  static bool HasKey(std::string_view key);

  template <SerializableElement T>
  static void SetList(std::string_view key, const std::vector<T>& list);
  // Empty for a missing or empty text; a text that does not parse is logged and reads empty.
  template <SerializableElement T>
  static std::vector<T> GetList(std::string_view key);

  // False when the store could not write it (logged, or told at start-up when the save is memory-only).
  static bool SaveAll();
  static void DeleteAll();

  // The frame loop's call, once per frame of play: lets the store commit on
  // its own, after writeBack has written what the game holds in memory.
  static void Tick(double unscaledSeconds, engine::PrefStore::WriteBack writeBack);
  // What start-up must tell the player about the save (once).
  static engine::PrefStore::Notice TakeNotice();

 private:
  template <NamedEnum E>
  static std::string EnumKey(E obj) {
    return KeyOf(EnumName(obj), static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(obj)));
  }
  static std::string KeyOf(std::string_view name, int64_t value);
};

}  // namespace bw
