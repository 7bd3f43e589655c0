// Raw JSON access to a component's template fields, for components whose data
// does not fit the typed getters (curves, nested tables). Include it only from
// the .cpp of such a loader: nlohmann/json is heavy to compile.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/template/template_fields.h"
#include "engine/template/template_node.h"

namespace bw::engine {

// The whole field object of the component.
inline const nlohmann::json& TemplateFieldsJson(const TemplateFields& fields) { return fields.data().fields; }

// One field, or null when absent.
inline const nlohmann::json* RawField(const TemplateFields& fields, std::string_view key) {
  const nlohmann::json& all = TemplateFieldsJson(fields);
  auto it = all.find(key);
  return it == all.end() ? nullptr : &*it;
}

}  // namespace bw::engine
