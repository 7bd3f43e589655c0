/*
 * Turns lists and dictionaries into JSON text and back. Reading runs in stages: the text must
 * parse to an object, each named array is copied element by element with a type and range check,
 * and a dictionary is then rebuilt from its two arrays. A failure at any stage sets the error text
 * and leaves the container empty, so a caller gets no half-read data.
 */
#include "core/serialization.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/resources/json_parse.h"

namespace bw {

namespace {

using Json = nlohmann::json;

// Checks the JSON type before converting: nlohmann's get<T> throws on a mismatch.
template <typename T>
bool ReadElement(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
  } else if constexpr (std::is_floating_point_v<T>) {
    // JSON has no NaN or infinity; they are written as null.
    if (json.is_null()) {
      // An infinity is written as null too, so it comes back as NaN.
      value = std::numeric_limits<T>::quiet_NaN();
      return true;
    }
    // Whole numbers pass as well: 5 reads into a double as 5.0.
    if (!json.is_number()) return false;
    value = static_cast<T>(json.get<double>());
  } else {
    // Must come before the signed test, which also accepts unsigned numbers: a value above the
    // int64_t maximum would wrap in get<int64_t>() and could pass the range check. For int32_t,
    // 3000000000 exceeds 2147483647 and is refused here.
    if (json.is_number_unsigned()) {
      uint64_t number = json.get<uint64_t>();
      if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      value = static_cast<T>(number);
    } else if (json.is_number_integer()) {
      int64_t number = json.get<int64_t>();
      if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return false;
      value = static_cast<T>(number);
    } else {
      return false;
    }
  }
  return true;
}

// One bad element fails the whole array: [1, "x"] read as int32_t gives an empty list, not [1].
template <typename T>
bool ReadArray(const Json& object, const char* field, std::vector<T>& out, std::string& error) {
  out.clear();
  auto it = object.find(field);
  // A missing field reads as its empty default, as a serialiser fills absent fields.
  if (it == object.end()) return true;
  if (!it->is_array()) {
    error = std::string("\"") + field + "\" is not an array";
    return false;
  }
  for (const Json& element : *it) {
    T value{};
    if (!ReadElement(element, value)) {
      error = std::string("\"") + field + "\" holds " + element.dump() + " of another type";
      out.clear();
      return false;
    }
    out.push_back(std::move(value));
  }
  return true;
}

bool ParseObject(std::string_view text, Json& json, std::string& error) {
  json = engine::ParseJsonQuietly(text);
  if (json.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  return true;
}

// Writes NaN and infinities as null, and keeps text that is not valid UTF-8 instead of failing.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

template <SerializableElement T>
std::string ToJson(const Serialization<T>& list) {
  return Dump(Json{{"target", list.target}});
}

template <SerializableElement T>
bool FromJson(std::string_view text, Serialization<T>& list, std::string& error) {
  Json json;
  if (ParseObject(text, json, error) && ReadArray(json, "target", list.target, error)) return true;
  // ReadArray never runs when parsing fails, so the list's earlier contents would survive without
  // this.
  list.target.clear();
  return false;
}

// Takes the dictionary by non-const reference because keys and values are rebuilt from target
// first; {1: true, 2: false} gives keys [1,2] and values [true,false].
template <SerializableKey TKey, SerializableElement TValue>
std::string ToJson(Serialization<TKey, TValue>& dictionary) {
  dictionary.OnBeforeSerialize();
  return Dump(Json{{"keys", dictionary.keys}, {"values", dictionary.values}});
}

template <SerializableKey TKey, SerializableElement TValue>
bool FromJson(std::string_view text, Serialization<TKey, TValue>& dictionary, std::string& error) {
  Json json;
  bool ok = ParseObject(text, json, error) && ReadArray(json, "keys", dictionary.keys, error) &&
            ReadArray(json, "values", dictionary.values, error);
  // Keys may already be filled when values fail.
  if (!ok) {
    dictionary.keys.clear();
    dictionary.values.clear();
  }
  // Runs after a failure too: with both lists empty it clears target, dropping old entries.
  dictionary.OnAfterDeserialize();
  return ok;
}

#define BW_SERIALIZATION_LIST(T)                           \
  template std::string ToJson<T>(const Serialization<T>&); \
  template bool FromJson<T>(std::string_view, Serialization<T>&, std::string&);
#define BW_SERIALIZATION_DICTIONARY(K, V)                  \
  template std::string ToJson<K, V>(Serialization<K, V>&); \
  template bool FromJson<K, V>(std::string_view, Serialization<K, V>&, std::string&);
#define BW_SERIALIZATION_ELEMENT(T)       \
  BW_SERIALIZATION_LIST(T)                \
  BW_SERIALIZATION_DICTIONARY(int32_t, T) \
  BW_SERIALIZATION_DICTIONARY(std::string, T)

// The templates are defined only here, so other sources link against these instantiations: six
// functions per element type.
BW_SERIALIZABLE_ELEMENTS(BW_SERIALIZATION_ELEMENT)

}  // namespace bw
