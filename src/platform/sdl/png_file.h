// PNG files through stb_image: decoding sprites and textures, and writing
// screenshots. Pixels are RGBA, 8 bits a channel, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw::platform {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4

  uint32_t At(int x, int y) const;  // 0xRRGGBBAA
};

// The largest width and height decoded: a texture phones can hold, and at most
// 64 MiB of pixels however large a damaged header claims the image is.
constexpr int kMaxImageSide = 4096;

// False with the reason in `error` when the file cannot be read or decoded, or
// its header declares an image larger than kMaxImageSide either way.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error);
bool ReadPngBytes(std::string_view bytes, RgbaImage& image, std::string& error);
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);

}  // namespace bw::platform
