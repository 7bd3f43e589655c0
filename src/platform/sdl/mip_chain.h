// Smaller mip levels made on the processor: software GL draws them through
// shaders it compiles on first use, a quarter of a second at start.
#pragma once

#include <cstdint>
#include <vector>

namespace bw::platform {

// The next smaller level of an RGBA image: each texel the mean of up to 2x2
// texels above it (an odd edge folds its last row or column into the one before).
void HalveImage(int width, int height, const std::vector<uint8_t>& in, int& outWidth, int& outHeight,
                std::vector<uint8_t>& out);

}  // namespace bw::platform
