// The named object layers. Colliders, ray casts, the path-finding scan and the
// cameras' culling masks select objects by layer bit; tags ("Button",
// "Product") are a separate, free-form label.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace bw::engine {

class Layers {
 public:
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int UI = 5;
  static constexpr int Obstacle = 8;
  static constexpr int Count = 32;

  static constexpr uint32_t AllMask = 0xffffffffu;
  // What a ray cast tests unless told otherwise: every layer but "Ignore Raycast".
  static constexpr uint32_t DefaultRaycastMask = AllMask & ~(1u << IgnoreRaycast);

  // Index of a layer name, or -1 for a name the table does not hold.
  static int NameToLayer(std::string_view name);
  // Name of a layer index, or "" for an unnamed or out-of-range index.
  static std::string_view LayerToName(int layer);
  // Bit mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }
};

}  // namespace bw::engine
