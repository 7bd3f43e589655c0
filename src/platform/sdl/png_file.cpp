/*
 * Moves pictures between PNG files and RgbaImage through stb, whose code is compiled in here with
 * static linkage. ReadPng asks for four channels whatever the file holds, so the vector's size
 * follows from width and height, and WritePng refuses an image that breaks that relation.
 */
#include "platform/sdl/png_file.h"

// stb instead of SDL2_image: the window executable then loads none of the
// image codec libraries SDL2_image brings (JPEG, TIFF, WebP and theirs).
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstring>

namespace bw::platform {

uint32_t RgbaImage::At(int x, int y) const {
  // Row-major, four bytes a pixel: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
  // 92.
  const uint8_t* p =
      &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

bool ReadPng(const std::string& path, RgbaImage& image, std::string& error) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  // On failure `image` keeps what it held before.
  if (!pixels) {
    error = stbi_failure_reason();
    return false;
  }
  image.width = width;
  image.height = height;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  image.pixels.assign(pixels, pixels + size);
  // stb allocated this buffer, so it goes back through stb once copied.
  stbi_image_free(pixels);
  return true;
}

bool WritePng(const std::string& path, const RgbaImage& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "empty image";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

}  // namespace bw::platform
