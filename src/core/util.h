// Small helpers shared by the game's views and models.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/game_object.h"
#include "engine/text/format.h"

namespace bw {

class Util {
 public:
  // Parses a decimal number with "." as the decimal point. On failure sets
  // value to 0, logs str + " Error:" + the reason, and returns false.
  static bool TryDoubleParse(std::string_view str, double& value);

  // The T at the slash-separated path below go (T may also be Transform or
  // GameObject); null, without a log, when the path or the component is missing.
  template <typename T>
  static T* GetChildControl(engine::GameObject* go, std::string_view path) {
    if (!go) return nullptr;
    engine::Transform* node = go->transform().Find(path);
    if (!node) return nullptr;
    if constexpr (std::is_same_v<T, engine::Transform>)
      return node;
    else if constexpr (std::is_same_v<T, engine::GameObject>)
      return &node->gameObject();
    else
      return node->gameObject().GetComponent<T>();
  }

  // The object's T, added first when it has none.
  template <typename T>
  static T* AddMissingComponent(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
  }
  template <typename T>
  static T* AddMissingComponent(engine::Component* component) {
    return component ? AddMissingComponent<T>(&component->gameObject()) : nullptr;
  }

  // Changes the active flag only when it differs.
  static void SetExpandActive(engine::GameObject* go, bool isActive);

  template <typename List>
  static bool ListContainIndex(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
  }

  // "{0}_{1}" of str and value.
  template <typename V>
  static std::string SaveKey(std::string_view str, const V& value) {
    return engine::Format("{0}_{1}", str, value);
  }

  // One coordinate of the world position.
  static void SetPosX(engine::Transform* node, float value);
  static void SetPosY(engine::Transform* node, float value);
  static void SetPosZ(engine::Transform* node, float value);
  // One local rotation angle, in degrees.
  static void SetRotX(engine::GameObject* go, float angle);
  static void SetRotY(engine::GameObject* go, float angle);
  static void SetRotZ(engine::GameObject* go, float angle);
  // Uniform local scale.
  static void SetScale(engine::Transform* node, float scale);
};

}  // namespace bw
