// Where one day of the daily sign-in stands.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class SignState : int32_t { CanSign = 0, Signed = 1, SignLock = 2 };

constexpr std::string_view SignStateName(SignState state) {
  switch (state) {
    case SignState::CanSign:
      return "CanSign";
    case SignState::Signed:
      return "Signed";
    case SignState::SignLock:
      return "SignLock";
  }
  return "";
}

}  // namespace bw
