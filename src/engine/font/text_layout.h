// Lays a UTF-8 text out in a rectangle with a font: line breaks at spaces (a
// word longer than the line breaks between letters), explicit line feeds,
// alignment, vertical truncation, best fit, and inline sprites written as
// <sprite=N>. Pure arithmetic on the font's metrics, so a layout is the same
// on every run and needs no renderer. Buffers are reused between builds.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace bw::engine {

class Font;

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextLayoutSettings {
  const Font* font = nullptr;
  float fontSize = 14.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;            // break lines at the rectangle's width
  bool truncate = false;       // drop lines that end below the rectangle
  float lineSpacing = 1.0f;    // multiple of the font's line height
  bool inlineSprites = false;  // read <sprite=N> tags
  // Width over height of inline sprite N; a missing entry counts as square.
  std::span<const float> spriteAspects;
};

// One drawable piece: a glyph or an inline sprite, placed at its pen position
// on the baseline, in the coordinates of the layout rectangle.
struct LaidGlyph {
  Vector2 pen;
  int glyph = 0;    // font glyph index (glyph items)
  int sprite = -1;  // sprite index (sprite items), else -1
  Vector2 size;     // sprite items: the drawn size
  int line = 0;
};

struct TextLine {
  float width = 0.0f;     // without trailing spaces
  float baseline = 0.0f;  // y of the baseline
  float left = 0.0f;      // x where the line starts after alignment
};

class TextLayout {
 public:
  // origin: the rectangle's lower-left corner; size: its width and height.
  void Build(std::string_view text, const TextLayoutSettings& settings, Vector2 origin, Vector2 size);
  // The largest whole size within [minSize, maxSize] at which the text fits the
  // rectangle (minSize when none does); the layout is left built at that size.
  int BuildBestFit(std::string_view text, TextLayoutSettings settings, Vector2 origin, Vector2 size,
                   int minSize, int maxSize);

  std::span<const LaidGlyph> glyphs() const { return glyphs_; }
  std::span<const TextLine> lines() const { return lines_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The widest line and the height of all lines (before truncation).
  Vector2 extent() const { return extent_; }
  // Every line fits the rectangle's height, and its width when not wrapping.
  bool fits() const { return fits_; }
  float fontSize() const { return fontSize_; }

 private:
  struct Item {
    int glyph = 0;
    int sprite = -1;
    float advance = 0.0f;
    float kern = 0.0f;  // with the item before, dropped at a line start
    bool space = false;
    bool newline = false;
    Vector2 size;
  };
  struct Span {
    size_t begin, end;
  };

  void Parse(std::string_view text, const TextLayoutSettings& settings);
  void BreakLines(bool wrap, float width);
  float Advance(size_t i, size_t lineStart) const {
    return items_[i].advance + (i > lineStart ? items_[i].kern : 0.0f);
  }

  std::vector<Item> items_;
  std::vector<Span> spans_;
  std::vector<LaidGlyph> glyphs_;
  std::vector<TextLine> lines_;
  Vector2 extent_;
  bool fits_ = true;
  float fontSize_ = 0.0f;
};

}  // namespace bw::engine
