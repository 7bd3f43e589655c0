/*
 * Opens font bytes with FreeType and answers layout and drawing queries from the resulting face.
 * FromBytes checks the data and opens the face, then the constructor turns its metrics into
 * fractions of the em, which queries multiply by the wanted size. Glyph indices and advances are
 * cached on first use, while Rasterize sets the size of the shared face and overwrites its glyph
 * slot. The const methods therefore change shared state and must not run at once on several
 * threads.
 */
#include "engine/font/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cstring>
#include <string>
#include <utility>

#include "engine/font/glyph_atlas.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"

namespace bw::engine {

struct Font::Impl {
  std::string bytes;  // FreeType reads the file in place
  FT_Face face = nullptr;
  // This body runs before the members are destroyed, so the face closes while its bytes still
  // exist.
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

// No real glyph is this many ems wide or tall; a damaged outline may claim any
// size, and drawing it would allocate the whole bitmap.
constexpr FT_Pos kMaxGlyphEms = 4;

// One library for every font, kept for the life of the process.
FT_Library Library() {
  // Initialised once; a failure stays null and is not retried, so FromBytes then refuses every
  // font.
  static FT_Library library = [] {
    FT_Library created = nullptr;
    return FT_Init_FreeType(&created) == 0 ? created : nullptr;
  }();
  return library;
}

// The sfnt tags the game reads: TrueType outlines, "true", OpenType CFF.
bool LooksLikeFont(const std::string& bytes) {
  if (bytes.size() < 12) return false;
  static const char* const tags[] = {"\x00\x01\x00\x00", "true", "OTTO"};
  // Compares four raw bytes, since the first tag contains zeros that would end a string compare.
  for (const char* tag : tags)
    if (std::memcmp(bytes.data(), tag, 4) == 0) return true;
  return false;
}

}  // namespace

// The atlas receives this font before the body below has set the metrics; its constructor only
// stores the pointer.
Font::Font(std::unique_ptr<Impl> impl, std::string name)
    : impl_(std::move(impl)), name_(std::move(name)), atlas_(std::make_unique<GlyphAtlas>(*this)) {
  const FT_Face face = impl_->face;
  unitsToEm_ = 1.0f / static_cast<float>(face->units_per_EM);
  ascent_ = static_cast<float>(face->ascender) * unitsToEm_;
  descent_ = static_cast<float>(-face->descender) * unitsToEm_;
  // With height 1200, ascender 900 and descender -200 the gap is 100 units, so LineHeight adds up
  // to 1200 again.
  lineGap_ = static_cast<float>(face->height - face->ascender + face->descender) * unitsToEm_;
}

// Defined here because destroying the unique_ptr members needs the complete Impl and GlyphAtlas
// types.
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
  // The bytes move to their final place before their address is taken, as moving a short string
  // can change it.
  impl->bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(impl->bytes.data());
  const bool opened =
      LooksLikeFont(impl->bytes) && Library() &&
      FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(impl->bytes.size()), 0, &impl->face) == 0;
  // A zero em size is refused because the constructor divides by it.
  if (!opened || !FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0) {
    Debug::LogError("Font " + std::string(name) + " is not a TrueType font");
    return nullptr;
  }
  return std::shared_ptr<const Font>(new Font(std::move(impl), std::string(name)));
}

int Font::GlyphIndex(char32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  if (it != glyphs_.end()) return it->second;
  int glyph = static_cast<int>(FT_Get_Char_Index(impl_->face, codepoint));
  // A missing glyph's 0 is cached too.
  glyphs_.emplace(codepoint, glyph);
  return glyph;
}

// The cache holds unscaled font units, so one entry serves every size: 1024 units of a 2048-unit
// em at size 20 give 10.
float Font::Advance(int glyph, float size) const {
  auto it = advances_.find(glyph);
  if (it == advances_.end()) {
    FT_Fixed advance = 0;
    if (glyph < 0 ||
        FT_Get_Advance(impl_->face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &advance) != 0)
      advance = 0;
    it = advances_.emplace(glyph, static_cast<int>(advance)).first;
  }
  return static_cast<float>(it->second) * unitsToEm_ * size;
}

float Font::Kerning(int left, int right, float size) const {
  // Index 0 means no glyph, so pairs containing it get no kerning.
  if (left <= 0 || right <= 0 || !FT_HAS_KERNING(impl_->face)) return 0.0f;
  FT_Vector kern{};
  if (FT_Get_Kerning(impl_->face, static_cast<FT_UInt>(left), static_cast<FT_UInt>(right),
                     FT_KERNING_UNSCALED, &kern) != 0)
    return 0.0f;
  return static_cast<float>(kern.x) * unitsToEm_ * size;
}

GlyphBitmap Font::Rasterize(int glyph, int pixelSize) const {
  GlyphBitmap bitmap;
  const FT_Face face = impl_->face;
  // Unhinted, as the layout's advances are: no font program runs on the glyph.
  if (glyph < 0 || pixelSize <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return bitmap;
  FT_BBox box{};
  // The control box encloses the outline's control points, so it is never smaller than the shape,
  // and it is known before any bitmap is allocated.
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  // At 32 pixels the limit is 4 * 32 * 64 = 8192, or 128 pixels.
  const FT_Pos limit = kMaxGlyphEms * pixelSize * 64;  // 26.6 fixed point
  if (box.xMax - box.xMin > limit || box.yMax - box.yMin > limit) {
    Debug::LogWarning("Font " + name_ + ": glyph " + std::to_string(glyph) + " is larger than " +
                      std::to_string(kMaxGlyphEms) + " ems, drawn blank");
    return bitmap;
  }
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
  const FT_Bitmap& drawn = face->glyph->bitmap;
  // The copy below relies on one byte per pixel and rows at least as long as the width.
  if (drawn.width == 0 || drawn.rows == 0 || drawn.pixel_mode != FT_PIXEL_MODE_GRAY ||
      drawn.pitch < static_cast<int>(drawn.width))
    return bitmap;
  bitmap.width = static_cast<int>(drawn.width);
  bitmap.height = static_cast<int>(drawn.rows);
  bitmap.offsetX = face->glyph->bitmap_left;
  // FreeType counts bitmap_top upwards from the baseline, so 20 becomes -20 with y down.
  bitmap.offsetY = -face->glyph->bitmap_top;
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
  // Copied row by row because the source pitch may include padding, which the result leaves out.
  for (int row = 0; row < bitmap.height; ++row)
    std::memcpy(&bitmap.pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap.width)],
                drawn.buffer + static_cast<std::ptrdiff_t>(row) * drawn.pitch, drawn.width);
  return bitmap;
}

}  // namespace bw::engine
