// Whether a view is built and bound to its model or cleared.
#pragma once

#include <cstdint>

namespace bw {

enum class ItemState : int32_t { None = 0, InUse = 1 };

}  // namespace bw
