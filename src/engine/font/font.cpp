/*
 * Reads a font file with stb_truetype and answers layout and drawing questions from it. FromBytes
 * checks and opens the data, and the constructor turns the metrics into fractions of the em, so a
 * size is just a factor later. Glyph lookups and advances are cached on first use inside const
 * methods, so one font must not be used from two threads at once.
 */
#include "engine/font/font.h"

#include <cstring>
#include <utility>

#include "engine/font/glyph_atlas.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace bw::engine {

// The info points into the bytes, so both live and die together. The struct stays on the heap, and
// moving its owning pointer leaves those addresses unchanged.
struct Font::Impl {
  std::string bytes;  // stb reads the file in place
  stbtt_fontinfo info{};
};

namespace {

// The sfnt tags stb_truetype reads: TrueType outlines, "true", OpenType CFF.
bool LooksLikeFont(const std::string& bytes) {
  if (bytes.size() < 12) return false;
  static const char* const tags[] = {"\x00\x01\x00\x00", "true", "OTTO"};
  // Compared with memcmp because the first tag contains zero bytes, which would end a string
  // comparison early.
  for (const char* tag : tags)
    if (std::memcmp(bytes.data(), tag, 4) == 0) return true;
  return false;
}

}  // namespace

// The atlas receives this font before the metrics below are set, so its constructor must not ask
// for sizes.
Font::Font(std::unique_ptr<Impl> impl, std::string name)
    : impl_(std::move(impl)), name_(std::move(name)), atlas_(std::make_unique<GlyphAtlas>(*this)) {
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
  // The size of one font unit in ems: at 2048 units per em, an ascent of 1536 becomes 0.75.
  unitsToEm_ = stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f);
  ascent_ = static_cast<float>(ascent) * unitsToEm_;
  // The file counts descent as negative below the baseline; the sign is turned here.
  descent_ = static_cast<float>(-descent) * unitsToEm_;
  lineGap_ = static_cast<float>(lineGap) * unitsToEm_;
}

// Defined here because the header only declares Impl and GlyphAtlas, and deleting them needs the
// full types.
Font::~Font() = default;

std::shared_ptr<const Font> Font::LoadResource(std::string_view path) {
  auto file = Resources::Resolve(path, {".ttf", ".otf"});
  if (!file) return nullptr;
  auto bytes = Resources::ReadFile(*file);
  if (!bytes) {
    Debug::LogError("Font " + std::string(path) + " could not be read");
    return nullptr;
  }
  return FromBytes(std::move(*bytes), path);
}

std::shared_ptr<const Font> Font::FromBytes(std::string bytes, std::string_view name) {
  auto impl = std::make_unique<Impl>();
  // The bytes must reach their final place before stb opens them, as it keeps the pointer.
  impl->bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(impl->bytes.data());
  if (!LooksLikeFont(impl->bytes) || !stbtt_InitFont(&impl->info, data, 0)) {
    Debug::LogError("Font " + std::string(name) + " is not a TrueType font");
    return nullptr;
  }
  return std::shared_ptr<const Font>(new Font(std::move(impl), std::string(name)));
}

int Font::GlyphIndex(char32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  if (it != glyphs_.end()) return it->second;
  int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
  // A missing glyph is cached as 0 too, so it is searched for only once.
  glyphs_.emplace(codepoint, glyph);
  return glyph;
}

float Font::Advance(int glyph, float size) const {
  auto it = advances_.find(glyph);
  if (it == advances_.end()) {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    // Cached in font units, so one entry serves every size: 1024 of 2048 units at size 20 gives
    // 10.
    it = advances_.emplace(glyph, advance).first;
  }
  return static_cast<float>(it->second) * unitsToEm_ * size;
}

float Font::Kerning(int left, int right, float size) const {
  if (left == 0 || right == 0) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left, right)) * unitsToEm_ * size;
}

GlyphBitmap Font::Rasterize(int glyph, int pixelSize) const {
  GlyphBitmap bitmap;
  if (pixelSize <= 0 || stbtt_IsGlyphEmpty(&impl_->info, glyph)) return bitmap;
  // The same em scale as Advance, so bitmaps fit the layout at that size.
  float scale = unitsToEm_ * static_cast<float>(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return bitmap;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  // The box is relative to the pen with y down: corners (1, -12) and (9, 0) give an 8×12 bitmap at
  // offset (1, -12).
  bitmap.offsetX = x0;
  bitmap.offsetY = y0;
  bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);
  stbtt_MakeGlyphBitmap(&impl_->info, bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                        scale, glyph);
  return bitmap;
}

}  // namespace bw::engine
