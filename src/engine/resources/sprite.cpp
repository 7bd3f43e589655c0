/*
 * Describes a sprite without decoding its pixels: the size comes from the first 24 bytes of the
 * PNG, the border and pivot from an optional JSON file. A missing or unreadable PNG makes the load
 * return null, while bad metadata only costs the affected fields, which keep their defaults. The
 * metadata is therefore read last, into a sprite that is already usable.
 */
#include "engine/resources/sprite.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "engine/log/debug.h"
#include "engine/resources/json_parse.h"
#include "engine/resources/resources.h"

namespace bw::engine {

namespace {

struct PngSize {
  int width;
  int height;
};

// Widening each byte before the shift keeps a top byte of 0x80 or more out of a signed int's sign
// bit. Bytes 00 00 01 00 give 256.
uint32_t ReadBigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size from the IHDR chunk, which the format requires to come first.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Eight signature bytes, then the chunk length at 8, its type at 12, width at 16 and height at
  // 20, four bytes each. A shorter file fails the read and counts as no PNG.
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return std::nullopt;
  if (ReadBigEndian(&head[8]) != 13 || std::string_view(reinterpret_cast<char*>(&head[12]), 4) != "IHDR")
    return std::nullopt;
  uint32_t w = ReadBigEndian(&head[16]);
  uint32_t h = ReadBigEndian(&head[20]);
  // The format caps both at 2^31 - 1; zero is invalid.
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
  return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

void ReadMetadata(Sprite& sprite, const std::filesystem::path& file) {
  std::optional<std::string> text = Resources::ReadFile(file);
  if (!text) return;
  nlohmann::json meta = ParseJson(*text, file.string());
  if (meta.is_discarded()) return;
  if (!meta.is_object()) {
    Debug::LogWarning("Sprite metadata is not a JSON object: " + file.string());
    return;
  }
  if (auto it = meta.find("border"); it != meta.end()) {
    float b[4];
    // The array is used only after ReadFloats succeeds, so a malformed border leaves the sprite's
    // zeros, and the pivot is still tried.
    if (ReadFloats(*it, b, 4))
      sprite.border = {b[0], b[1], b[2], b[3]};
    else
      Debug::LogWarning("Sprite metadata: \"border\" needs [left, bottom, right, top] in " + file.string());
  }
  if (auto it = meta.find("pivot"); it != meta.end()) {
    float p[2];
    if (ReadFloats(*it, p, 2))
      sprite.pivot = {p[0], p[1]};
    else
      Debug::LogWarning("Sprite metadata: \"pivot\" needs [x, y] in " + file.string());
  }
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::LoadResource(std::string_view path) {
  std::optional<std::filesystem::path> png = Resources::Resolve(path, {".png"});
  if (!png) return nullptr;
  std::optional<PngSize> size = ReadPngSize(*png);
  if (!size) {
    Debug::LogWarning("Sprite is not a readable PNG: " + png->string());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = png->stem().string();
  sprite->path = std::string(path);
  sprite->texturePath = *png;
  sprite->width = size->width;
  sprite->height = size->height;
  if (std::optional<std::filesystem::path> meta = Resources::Resolve(path, {".json"}))
    ReadMetadata(*sprite, *meta);
  return sprite;
}

}  // namespace bw::engine
