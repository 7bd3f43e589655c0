// How a floor raises the processing of the products passing it; chosen per
// floor on its object template.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bw {

enum class ProcessType : int32_t { AnimatorEvent = 0, Collider = 1, Update = 2 };

constexpr std::optional<ProcessType> ParseProcessType(std::string_view text) {
  if (text == "AnimatorEvent") return ProcessType::AnimatorEvent;
  if (text == "Collider") return ProcessType::Collider;
  if (text == "Update") return ProcessType::Update;
  return std::nullopt;
}

}  // namespace bw
