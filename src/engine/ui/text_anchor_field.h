// Reads a TextAnchor written by name ("UpperLeft" ... "LowerRight") in a template field.
#pragma once

#include <array>
#include <string_view>

#include "engine/font/text_layout.h"
#include "engine/ui/enum_field.h"

namespace bw::engine {

inline TextAnchor ReadTextAnchorField(const TemplateFields& fields, std::string_view key,
                                      TextAnchor fallback) {
  static constexpr std::array<std::string_view, 9> kNames{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
  return ReadEnumField(fields, key, kNames, fallback);
}

}  // namespace bw::engine
