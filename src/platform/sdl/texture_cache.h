// GL textures by source: PNG files (material textures repeat), sprites on
// shared pages (see SpritePages), the glyph atlases of fonts (uploaded again
// when they change), and two built-in ones. A file that cannot be loaded is
// logged once and stays 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sprite_pages.h"

namespace bw::engine {
class GlyphAtlas;
struct Sprite;
}  // namespace bw::engine

namespace bw::platform {

enum class TextureWrap : uint8_t { Repeat, Clamp };

// Where a sprite's image lies in a texture, in that texture's UVs.
struct SpriteTexture {
  unsigned id = 0;  // 0 when the image cannot be read
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool shared = false;  // on a page, whose white block plain quads may sample

  // A UV of the sprite's own image in the texture's.
  float U(float u) const { return u0 + u * (u1 - u0); }
  float V(float v) const { return v0 + v * (v1 - v0); }
};

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // One opaque white texel: what untextured surfaces sample.
  unsigned White();
  // A soft round spot: what particles without a texture of their own show.
  unsigned SoftDisc();
  // A material's main texture by resource path ("Atlas/Factory/belt"); 0 when missing.
  unsigned ForResource(std::string_view resourcePath);
  // A PNG file; `what` names it in the log line when it cannot be read.
  unsigned ForFile(const std::filesystem::path& file, TextureWrap wrap, std::string_view what);
  // A sprite's image: on a shared page, or on a texture of its own when too large.
  SpriteTexture ForSprite(const engine::Sprite& sprite);
  // The atlas's coverage as the alpha of a white texture.
  unsigned ForAtlas(const engine::GlyphAtlas& atlas);

 private:
  struct AtlasTexture {
    unsigned id = 0;
    uint32_t version = 0;
    int width = 0, height = 0;
  };

  // Looked up by string_view every frame, so no key is built for a lookup.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  using TextMap = std::unordered_map<std::string, unsigned, TextHash, std::equal_to<>>;

  std::unordered_map<std::string, unsigned> files_;
  TextMap resources_;
  unsigned PageTexture(int page);

  std::unordered_map<const engine::Sprite*, SpriteTexture> sprites_;
  SpritePages pages_;
  std::vector<unsigned> pageTextures_;
  std::unordered_map<const engine::GlyphAtlas*, AtlasTexture> atlases_;
  unsigned white_ = 0;
  unsigned softDisc_ = 0;
};

}  // namespace bw::platform
