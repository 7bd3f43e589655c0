// The player's three currencies, as rewards, flying texts and shop items name them.
#pragma once

#include <cstdint>

namespace bw {

enum class CurrencyType : int32_t { Cash = 0, Diamond = 1, Star = 2 };

}  // namespace bw
