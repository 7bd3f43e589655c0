/*
 * Fills a window's settings from its template, passing each member's current value as the fallback
 * so that an omitted field keeps its default.
 */
#include "ui/window_info.h"

#include <array>
#include <string_view>

#include "engine/template/template_fields.h"
#include "engine/ui/enum_field.h"

namespace bw {

void WindowInfo::Load(const engine::TemplateFields& fields) {
  // Both tables follow the order of the enumerators' values: "Modal" stands at index 1, as
  // WindowType::Modal is 1. Keep them in step when an enumerator is added.
  static constexpr std::array<std::string_view, 4> kTypes{"Normal", "Modal", "Tips", "System"};
  static constexpr std::array<std::string_view, 6> kAnims{"None",  "Position",      "Scale",
                                                          "Alpha", "ScaleAndAlpha", "Custom"};
  windowType = engine::ReadEnumField(fields, "windowType", kTypes, windowType);
  openAnimType = engine::ReadEnumField(fields, "openAnimType", kAnims, openAnimType);
  closeAnimType = engine::ReadEnumField(fields, "closeAnimType", kAnims, closeAnimType);
  animTime = fields.GetFloat("animTime", animTime);
  closeOnEmpty = fields.GetBool("closeOnEmpty", closeOnEmpty);
  mask = fields.GetBool("mask", mask);
  defaultPos = fields.GetVector3("defaultPos", defaultPos);
  openPos = fields.GetVector3("openPos", openPos);
  group = fields.GetInt("group", group);
}

}  // namespace bw
