// The fields of one component in an object template, as the component's
// Load(const TemplateFields&) hook reads them. A missing field gives the
// fallback quietly; a field of the wrong kind gives the fallback and a warning
// naming the template, the component type and the field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace bw::engine {

class GameObject;
struct TemplateComponentData;

class TemplateFields {
 public:
  // owner: the object the component sits on; scopeRoot: the instance root, the
  // highest node a reference may climb to.
  TemplateFields(const TemplateComponentData& data, GameObject& owner, GameObject& scopeRoot);

  const std::string& type() const;
  // The resource path of the template that holds the component.
  const std::string& source() const;
  GameObject& owner() const { return *owner_; }
  // The parsed fields; only template_json.h knows what is inside.
  const TemplateComponentData& data() const { return *data_; }

  bool Has(std::string_view key) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // [x, y]
  Vector2 GetVector2(std::string_view key, Vector2 fallback = {}) const;
  // [x, y, z]
  Vector3 GetVector3(std::string_view key, Vector3 fallback = {}) const;
  // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in [0, 1].
  Color GetColor(std::string_view key, Color fallback = Color::white()) const;
  std::vector<std::string> GetStringList(std::string_view key) const;
  std::vector<float> GetFloatList(std::string_view key) const;
  // A node named by a path relative to the owner: "a/b" goes down, ".." up one
  // level, "" or "." is the owner itself. Null (with a warning) when the path
  // names no node or climbs above the instance root; null quietly when absent.
  GameObject* GetObjectRef(std::string_view key) const;
  // A list of such paths; unresolved entries are left out (with a warning).
  std::vector<GameObject*> GetObjectRefList(std::string_view key) const;

 private:
  GameObject* Resolve(std::string_view key, std::string_view path) const;
  void WarnKind(std::string_view key, std::string_view kind) const;

  const TemplateComponentData* data_;
  GameObject* owner_;
  GameObject* scopeRoot_;
};

}  // namespace bw::engine
