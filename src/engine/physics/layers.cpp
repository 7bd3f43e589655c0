/*
 * Translates between layer names and indices by scanning one small constant table, and builds bit
 * masks from names on top of that lookup.
 */
#include "engine/physics/layers.h"

#include <array>
#include <utility>

namespace bw::engine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 4> kNames{{
    {Layers::Default, "Default"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::UI, "UI"},
    {Layers::Obstacle, "Obstacle"},
}};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  for (const auto& [index, text] : kNames)
    if (text == name) return index;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  for (const auto& [index, text] : kNames)
    if (index == layer) return text;
  return {};
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // An unknown name gives -1, which MaskOf turns into 0. "UI" and "Obstacle" together give bits 5
  // and 8, or 0x120.
  for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
  return mask;
}

}  // namespace bw::engine
