// Wrappers that give a list or a dictionary the JSON shape the save store
// keeps: {"target":[...]} for a list, {"keys":[...],"values":[...]} for a
// dictionary. The JSON code lives in the .cpp, for the element types below.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {

template <typename T>
concept SerializableElement =
    std::same_as<T, int32_t> || std::same_as<T, int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, bool> || std::same_as<T, std::string>;

// Calls X(T) for every SerializableElement type, for explicit instantiations.
#define BW_SERIALIZABLE_ELEMENTS(X) X(int32_t) X(int64_t) X(float) X(double) X(bool) X(std::string)

template <typename T>
concept SerializableKey = std::same_as<T, int32_t> || std::same_as<T, std::string>;

template <typename TKey, typename TValue = void>
class Serialization;

template <typename T>
class Serialization<T, void> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  std::vector<T> ToList() const { return target; }

  std::vector<T> target;
};

template <typename TKey, typename TValue>
class Serialization {
 public:
  Serialization() = default;
  explicit Serialization(std::map<TKey, TValue> dictionary) : target(std::move(dictionary)) {}
  std::map<TKey, TValue> ToDictionary() const { return target; }

  // Copies the dictionary into the two serialised lists, pair by pair.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  // Rebuilds the dictionary from the first min(keys, values) pairs; a repeated
  // key keeps its first value.
  void OnAfterDeserialize() {
    target.clear();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) target.emplace(keys[i], values[i]);
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
  std::map<TKey, TValue> target;  // not serialised
};

template <SerializableElement T>
std::string ToJson(const Serialization<T>& list);
// False (with `error` set and `list` emptied) for text that is not such an object.
template <SerializableElement T>
bool FromJson(std::string_view text, Serialization<T>& list, std::string& error);

template <SerializableKey TKey, SerializableElement TValue>
std::string ToJson(Serialization<TKey, TValue>& dictionary);
template <SerializableKey TKey, SerializableElement TValue>
bool FromJson(std::string_view text, Serialization<TKey, TValue>& dictionary, std::string& error);

}  // namespace bw
