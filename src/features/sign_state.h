// Where one day of the daily sign-in stands.
#pragma once

#include <cstdint>

namespace bw {

enum class SignState : int32_t { CanSign = 0, Signed = 1, SignLock = 2 };

}  // namespace bw
