// The quads of a laid-out text: glyphs from the font's atlas at one raster
// size, and inline sprites (the <sprite=N> tags) from a sprite list. Shared by
// canvas texts and world-space labels.
#pragma once

#include <memory>
#include <span>

#include "engine/math/color.h"

namespace bw::engine {

class Font;
class TextLayout;
class UiQuadSink;
struct Sprite;

// pixelSize: the em size glyphs are rasterised at; they are scaled to the
// layout's font size. Sprites are drawn untinted with the colour's alpha.
// Which of a text's quads to add: a rim drawn under the glyphs comes between
// the sprites and the glyphs, so each part stays one run of one texture.
enum class TextParts { All, Glyphs, Sprites };

void AddTextQuads(UiQuadSink& sink, const TextLayout& layout, const Font& font, int pixelSize, Color color,
                  std::span<const std::shared_ptr<const Sprite>> sprites = {},
                  TextParts parts = TextParts::All);

}  // namespace bw::engine
