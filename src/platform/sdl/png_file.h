// PNG files through stb_image: decoding sprites and textures, and writing
// screenshots. Pixels are RGBA, 8 bits a channel, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw::platform {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4

  uint32_t At(int x, int y) const;  // 0xRRGGBBAA
};

// False with the reason in `error` when the file cannot be read or decoded.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error);
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);

}  // namespace bw::platform
