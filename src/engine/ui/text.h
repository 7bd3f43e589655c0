// A UTF-8 text laid out in the node's rectangle with a TrueType font: size,
// colour, alignment, wrapping at the rectangle's width, vertical truncation
// and best fit. The layout is pure font arithmetic, so sizes and line breaks
// are known headless and the same on every run; glyphs are drawn into the
// font's atlas only when the draw list asks for them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/font/text_layout.h"
#include "engine/ui/graphic.h"

namespace bw::engine {

class Font;

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // The font in use (the default font unless set); null only when no font
  // file can be read at all.
  const Font* font() const;
  void SetFont(std::shared_ptr<const Font> font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  // Wrap: break lines at the rectangle's width; otherwise lines run on.
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // Drop lines that do not fit the rectangle's height.
  bool truncate() const { return truncate_; }
  void SetTruncate(bool truncate);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // Best fit: the largest size in [minSize, maxSize] at which the text fits.
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool bestFit, int minSize, int maxSize);

  // The layout for the current rectangle (built on demand, kept until
  // something changes).
  const TextLayout& layout() const;
  // The size the text is drawn at (differs from fontSize with best fit).
  float drawnFontSize() const { return layout().fontSize(); }
  // Width of the longest line without wrapping, and the height of all lines
  // when wrapped at the current width.
  float preferredWidth() const;
  float preferredHeight() const;

  void Populate(UiQuadSink& sink) override;
  float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }

  // Template fields: the graphic's, "text", "font" (resource path, default
  // "Fonts/DejaVuSans"), "fontSize", "alignment" (TextAnchor name, "UpperLeft"
  // ... "LowerRight"), "horizontalOverflow" ("Wrap" or "Overflow"),
  // "verticalOverflow" ("Overflow" or "Truncate"), "lineSpacing",
  // "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize".
  void Load(const TemplateFields& fields);

 private:
  TextLayoutSettings Settings(bool wrap) const;
  void Invalidate() { cachedRect_ = kNoRect; }
  static constexpr Rect kNoRect{0.0f, 0.0f, -1.0f, -1.0f};

  std::string text_;
  std::shared_ptr<const Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool truncate_ = false;
  float lineSpacing_ = 1.0f;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  mutable TextLayout layout_;
  mutable Rect cachedRect_ = kNoRect;  // the rectangle layout_ was built for
  mutable TextLayout measure_;         // scratch for the preferred sizes
};

}  // namespace bw::engine
