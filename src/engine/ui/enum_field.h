// Reads an enumeration written by name in a template field; an unknown name
// keeps the fallback with a warning naming the template and the field.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/log/debug.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

// names[i] is the name of the enumerator with value i.
template <typename E, std::size_t N>
E ReadEnumField(const TemplateFields& fields, std::string_view key,
                const std::array<std::string_view, N>& names, E fallback) {
  if (!fields.Has(key)) return fallback;
  std::string name = fields.GetString(key);
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  Debug::LogWarning(fields.source() + ": " + fields.type() + "." + std::string(key) + " \"" + name +
                    "\" unknown, default kept");
  return fallback;
}

}  // namespace bw::engine
