/*
 * Walks the laid-out glyphs in order and adds one textured quad for each visible glyph or inline
 * sprite, skipping the kind the caller didn't ask for.
 */
#include "engine/ui/text_quads.h"

#include "engine/font/font.h"
#include "engine/font/glyph_atlas.h"
#include "engine/font/text_layout.h"
#include "engine/ui/graphic.h"

namespace bw::engine {

void AddTextQuads(UiQuadSink& sink, const TextLayout& layout, const Font& font, int pixelSize, Color color,
                  std::span<const std::shared_ptr<const Sprite>> sprites, TextParts parts) {
  // pixelSize must not be zero. Font size 14 rasterised at 28 gives 0.5 units per pixel.
  const float scale = layout.fontSize() / static_cast<float>(pixelSize);  // units per atlas pixel
  GlyphAtlas& atlas = font.atlas();
  for (const LaidGlyph& g : layout.glyphs()) {
    if (g.sprite >= 0) {
      // A tag may name a sprite beyond the list or one that failed to load; it then draws nothing.
      if (parts == TextParts::Glyphs || static_cast<size_t>(g.sprite) >= sprites.size() ||
          !sprites[static_cast<size_t>(g.sprite)])
        continue;
      sink.AddRect({g.pen.x, g.pen.y, g.size.x, g.size.y}, {0, 0}, {1, 1}, {1, 1, 1, color.a},
                   {sprites[static_cast<size_t>(g.sprite)].get(), nullptr});
      continue;
    }
    if (parts == TextParts::Sprites) continue;
    const AtlasGlyph& a = atlas.Get(g.glyph, pixelSize);
    // Glyphs without a picture, such as spaces, need no quad.
    if (a.width == 0) continue;
    float x0 = g.pen.x + static_cast<float>(a.offsetX) * scale;
    // offsetY counts downwards: -20 at scale 0.5 puts the top 10 units above the pen, and a height
    // of 24 puts the bottom 2 below it.
    float top = g.pen.y - static_cast<float>(a.offsetY) * scale;
    float x1 = x0 + static_cast<float>(a.width) * scale;
    float bottom = top - static_cast<float>(a.height) * scale;
    sink.Add({Vector2{x0, bottom}, Vector2{x0, top}, Vector2{x1, top}, Vector2{x1, bottom}},
             {Vector2{a.u0, a.v1}, Vector2{a.u0, a.v0}, Vector2{a.u1, a.v0}, Vector2{a.u1, a.v1}}, color,
             {nullptr, &atlas});
  }
}

}  // namespace bw::engine
