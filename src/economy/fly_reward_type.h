// What the flying bonus offers, and which running bonus a timer badge counts down.
#pragma once

#include <cstdint>

namespace bw {

enum class FlyRewardType : int32_t { Coin = 0, AutoCollect = 1, Boost = 2 };

}  // namespace bw
