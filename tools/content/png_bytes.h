// PNG files of generated pixels, as bytes for Writer::WriteBytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// rgba: width * height pixels, row by row from the top, 8 bits a channel.
std::string PngBytes(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace content
