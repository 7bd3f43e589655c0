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
#include <optional>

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

// The chunks of the file as stb is to read them, or nullopt when one runs past
// the end of the file: stb allocates what a chunk declares before it reads it
// (2 GiB for a damaged length). Empty IDAT chunks, which hold nothing, are
// dropped: stb copies their zero bytes from a null buffer, which is undefined
// behaviour. Each chunk is length, type, data and CRC; IEND is the last.
std::optional<std::string> CheckedChunks(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr size_t kFrame = 12;
  if (!bytes.starts_with(kSignature)) return std::string(bytes);
  std::string kept(kSignature);
  size_t at = kSignature.size();
  while (at < bytes.size()) {
    if (at + kFrame > bytes.size()) return std::nullopt;
    const uint64_t end = at + kFrame + uint64_t{ReadBigEndian(bytes, at)};
    if (end > bytes.size()) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    if (end != at + kFrame || type != "IDAT") kept.append(bytes.substr(at, end - at));
    at = static_cast<size_t>(end);
    if (type == "IEND") break;
  }
  kept.append(bytes.substr(at));
  return kept;
}

}  // namespace

uint32_t RgbaImage::At(int x, int y) const {
  // Row-major, four bytes a pixel: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
  // 92.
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
  const std::optional<std::string> png = CheckedChunks(bytes);
  if (!png) {
    error = "a chunk runs past the end of the file";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(png->data());
  const int length = static_cast<int>(png->size());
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
