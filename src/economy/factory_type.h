// Kind of goods a factory makes; declared for the achievement texts, no rule depends on it.
#pragma once

#include <cstdint>

namespace bw {

enum class FactoryType : int32_t { Goods = 1 };

}  // namespace bw
