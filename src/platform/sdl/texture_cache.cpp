/*
 * Creates GL textures on first request and hands out the stored id afterwards. ForResource
 * resolves a path and goes through ForFile, while ForSprite tries a shared page first and falls
 * back to ForFile for large images. ForAtlas is the one lookup that uploads again, when the
 * atlas's version moves on. A failed load is stored as 0 like any other result. Calls that create
 * or delete textures need the GL context to be current.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/font/glyph_atlas.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/mip_chain.h"
#include "platform/sdl/png_file.h"

namespace bw::platform {

namespace {

unsigned Upload(int width, int height, const uint8_t* rgba, TextureWrap wrap, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GL's default minifying filter expects mip levels, so a texture without them must set a plain
  // one or it counts as incomplete.
  if (!mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return id;
  }
  std::vector<uint8_t> level(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4), next;
  int levelIndex = 0;
  // The chain runs down to 1x1 because GL treats a mipmapped texture with missing levels as
  // incomplete. A 64x64 image gets levels 1 to 6 here.
  while (width > 1 || height > 1) {
    HalveImage(width, height, level, width, height, next);
    level.swap(next);
    glTexImage2D(GL_TEXTURE_2D, ++levelIndex, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return id;
}

}  // namespace

TextureCache::~TextureCache() {
  auto drop = [](unsigned id) {
    if (id) glDeleteTextures(1, &id);
  };
  // resources_ and sprites_ hold copies of ids owned by files_ or pageTextures_, so they are not
  // walked; doing so would delete the same id twice.
  for (auto& [key, id] : files_) drop(id);
  for (auto& [atlas, t] : atlases_) drop(t.id);
  for (unsigned id : pageTextures_) drop(id);
  drop(white_);
  drop(softDisc_);
}

unsigned TextureCache::White() {
  if (!white_) {
    const uint8_t texel[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, texel, TextureWrap::Repeat, false);
  }
  return white_;
}

unsigned TextureCache::SoftDisc() {
  if (!softDisc_) {
    constexpr int kSize = 64;
    std::vector<uint8_t> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Texel centres map into -1..1 around the middle: x = 0 gives about -0.984 and x = 63
        // gives 0.984, so the disc is symmetric.
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        float r = std::sqrt(dx * dx + dy * dy);
        // A firm core with a soft rim reads as a puff at any size.
        float a = std::clamp((1.0f - r) / 0.45f, 0.0f, 1.0f);
        // Just the alpha byte is written; the colour stays white. Alpha is full up to r = 0.55 and
        // zero from r = 1, eased in between: r = 0.775 gives a = 0.5 and a byte of 127.
        pixels[static_cast<size_t>(y * kSize + x) * 4 + 3] =
            static_cast<uint8_t>(a * a * (3.0f - 2.0f * a) * 255.0f);
      }
    softDisc_ = Upload(kSize, kSize, pixels.data(), TextureWrap::Clamp, true);
  }
  return softDisc_;
}

unsigned TextureCache::ForFile(const std::filesystem::path& file, TextureWrap wrap, std::string_view what) {
  std::string key = file.string();
  // Wrapping is a state of the texture itself, so one file used both ways needs two textures and
  // two keys.
  key += wrap == TextureWrap::Repeat ? "|repeat" : "|clamp";
  if (auto it = files_.find(key); it != files_.end()) return it->second;
  RgbaImage image;
  std::string error;
  unsigned id = 0;
  if (ReadPng(file.string(), image, error))
    id = Upload(image.width, image.height, image.pixels.data(), wrap, true);
  else
    engine::Debug::LogError(std::string(what) + " " + file.string() + " cannot be drawn: " + error);
  // A failed read is stored too, as 0, so the file is not read and logged again on the next
  // request.
  files_.emplace(std::move(key), id);
  return id;
}

unsigned TextureCache::ForResource(std::string_view resourcePath) {
  if (auto it = resources_.find(resourcePath); it != resources_.end()) return it->second;
  std::string key(resourcePath);
  unsigned id = 0;
  if (auto file = engine::Resources::Resolve(resourcePath, {".png", ""}))
    id = ForFile(*file, TextureWrap::Repeat, "Texture");
  else
    engine::Debug::LogError("Texture " + key + " not found; drawn untextured");
  resources_.emplace(std::move(key), id);
  return id;
}

unsigned TextureCache::PageTexture(int page) {
  // Pages are made in order up to the one asked for, so the index in pageTextures_ matches the
  // page number in pages_.
  while (static_cast<int>(pageTextures_.size()) <= page) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sized for level 0's 4x4 block; the 2x2 and 1x1 blocks of the next levels read the start of
    // the same buffer.
    std::vector<uint8_t> white(static_cast<size_t>(SpritePages::kWhite * SpritePages::kWhite) * 4, 255);
    for (int level = 0; level < SpritePages::kLevels; ++level) {
      int size = SpritePages::kSize >> level, block = SpritePages::kWhite >> level;
      // A null pointer reserves storage with undefined contents, so texels outside the white block
      // mean nothing until a sprite is written there.
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, block, block, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    }
    // Without this limit GL would expect levels down to 1x1 and treat the page as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SpritePages::kLevels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    pageTextures_.push_back(id);
  }
  return pageTextures_[static_cast<size_t>(page)];
}

SpriteTexture TextureCache::ForSprite(const engine::Sprite& sprite) {
  if (auto it = sprites_.find(&sprite); it != sprites_.end()) return it->second;
  SpriteTexture t;
  RgbaImage image;
  std::string error;
  std::optional<PagePlace> place;
  // The sprite's stated size is tested first to spare reading a file here that would get its own
  // texture anyway; Place then judges the size actually read.
  if (sprite.width <= SpritePages::kLargest && sprite.height <= SpritePages::kLargest) {
    if (ReadPng(sprite.texturePath.string(), image, error))
      place = pages_.Place(image.width, image.height);
    else
      engine::Debug::LogError("Sprite " + sprite.path + " " + sprite.texturePath.string() +
                              " cannot be drawn: " + error);
  }
  if (place) {
    t.id = PageTexture(place->page);
    t.shared = true;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<PaddedLevel> levels = SpritePages::Pad(image);
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
      const PaddedLevel& l = levels[static_cast<size_t>(level)];
      // The block starts on a multiple of kAlign, so the shifts are exact: for place->x = 12 it
      // starts at column 8, then 4, then 2 on the smaller levels.
      glTexSubImage2D(GL_TEXTURE_2D, level, (place->x - SpritePages::kMargin) >> level,
                      (place->y - SpritePages::kMargin) >> level, l.width, l.height, GL_RGBA,
                      GL_UNSIGNED_BYTE, l.pixels.data());
    }
    constexpr float kPage = SpritePages::kSize;
    // The UVs cover the image without its margin: x = 12 and a width of 100 give u0 = 12/512 and
    // u1 = 112/512.
    t.u0 = static_cast<float>(place->x) / kPage;
    t.v0 = static_cast<float>(place->y) / kPage;
    t.u1 = static_cast<float>(place->x + image.width) / kPage;
    t.v1 = static_cast<float>(place->y + image.height) / kPage;
  } else if (error.empty()) {
    // Reached with no error when the image is too large for a page. After a read that left an
    // error, t.id stays 0 and the file is not tried a second time.
    t.id = ForFile(sprite.texturePath, TextureWrap::Clamp, "Sprite " + sprite.path);
  }
  sprites_.emplace(&sprite, t);
  return t;
}

unsigned TextureCache::ForAtlas(const engine::GlyphAtlas& atlas) {
  AtlasTexture& t = atlases_[&atlas];
  if (atlas.width() == 0 || atlas.pixels().empty()) return 0;
  if (t.id && t.version == atlas.version()) return t.id;
  if (!t.id) {
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Coverage becomes the alpha of white, so text shares the UI's one shader.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Atlas rows are one byte per texel, so with GL's default alignment of 4 a width that is not a
  // multiple of 4 would be read skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new entry has size 0 and an empty atlas has already returned, so the first upload comes this
  // way and allocates storage. Later changes at the same size overwrite it in place.
  if (t.width != atlas.width() || t.height != atlas.height()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels().data());
    t.width = atlas.width();
    t.height = atlas.height();
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED, GL_UNSIGNED_BYTE,
                    atlas.pixels().data());
  }
  t.version = atlas.version();
  return t.id;
}

}  // namespace bw::platform
