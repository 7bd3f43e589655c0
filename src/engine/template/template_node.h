// The parsed form of an object template, shared by the parser, the
// instantiation and the JSON-aware field access. Internal to loaders: it
// carries nlohmann/json.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace bw::engine {

struct TemplateComponentData {
  std::string type;
  bool enabled = true;
  nlohmann::json fields;  // the component's own keys ("type" and "enabled" removed)
  std::string source;     // the template the fields were written in
};

struct TemplateNode {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  std::vector<TemplateComponentData> components;
  std::vector<TemplateNode> children;
};

}  // namespace bw::engine
