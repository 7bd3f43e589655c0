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

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

namespace bw::platform {

namespace {

// stb's reason for the last failure, fit for a log line: it names an unknown
// chunk by its four raw bytes (none at all when the first is 0).
std::string FailureReason() {
  const char* reason = stbi_failure_reason();
  if (!reason || !*reason) return "not a readable PNG";
  std::string text(reason);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return text;
}

uint32_t ReadBigEndian(std::string_view b, size_t at) {
  return uint32_t{static_cast<uint8_t>(b[at])} << 24 | uint32_t{static_cast<uint8_t>(b[at + 1])} << 16 |
         uint32_t{static_cast<uint8_t>(b[at + 2])} << 8 | uint32_t{static_cast<uint8_t>(b[at + 3])};
}

// The file without its empty IDAT chunks, which hold nothing: stb copies their
// zero bytes from a null buffer, which is undefined behaviour. Chunks are
// length, type, data, CRC; what does not parse as chunks is kept as it is.
std::string WithoutEmptyImageData(std::string_view bytes) {
  constexpr size_t kSignature = 8, kFrame = 12;
  std::string kept(bytes.substr(0, std::min(kSignature, bytes.size())));
  size_t at = kSignature;
  while (at + kFrame <= bytes.size()) {
    const uint64_t end = at + kFrame + uint64_t{ReadBigEndian(bytes, at)};
    if (end > bytes.size()) break;
    if (end != at + kFrame || bytes.substr(at + 4, 4) != "IDAT") kept.append(bytes.substr(at, end - at));
    at = static_cast<size_t>(end);
  }
  if (at < bytes.size()) kept.append(bytes.substr(at));
  return kept;
}

}  // namespace

uint32_t RgbaImage::At(int x, int y) const {
  const uint8_t* p =
      &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

bool ReadPng(const std::string& path, RgbaImage& image, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ReadPngBytes(bytes, image, error);
}

bool ReadPngBytes(std::string_view bytes, RgbaImage& image, std::string& error) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = "file too large";
    return false;
  }
  const std::string png = WithoutEmptyImageData(bytes);
  const auto* data = reinterpret_cast<const stbi_uc*>(png.data());
  const int length = static_cast<int>(png.size());
  int width = 0, height = 0, channels = 0;
  // The header alone, so a damaged or hostile size is refused before any pixel is allocated.
  if (stbi_info_from_memory(data, length, &width, &height, &channels) &&
      (width > kMaxImageSide || height > kMaxImageSide)) {
    error = "image is " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
            std::to_string(kMaxImageSide) + "x" + std::to_string(kMaxImageSide);
    return false;
  }
  // Some of stb's failures set no reason: cleared, so none from an earlier image shows.
  stbi__g_failure_reason = nullptr;
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    error = FailureReason();
    return false;
  }
  image.width = width;
  image.height = height;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  image.pixels.assign(pixels, pixels + size);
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
