/*
 * Holds a text's content and style and turns them into quads. Setters and field loading only
 * record values and mark the layout stale; the layout is built when something next asks for it,
 * and again whenever the node's rectangle differs from the one it was built for. Drawing goes
 * through that cached layout, while preferred sizes are measured in a separate scratch layout and
 * leave it alone.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/font/font.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/template/template_fields.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor_field.h"
#include "engine/ui/text_quads.h"

namespace bw::engine {

namespace {

constexpr int kMaxGlyphPixels = 256;  // larger glyphs are drawn scaled up

// Null when the default font can't be loaded. The load is tried on each call, but the error is
// logged only once, so a screen full of texts doesn't flood the log.
std::shared_ptr<const Font> DefaultFont() {
  static bool reported = false;
  auto font = Resources::Load<Font>(Font::kDefaultPath);
  if (!font && !reported) {
    reported = true;
    Debug::LogError("No default font at " + std::string(Font::kDefaultPath) + ": texts show nothing");
  }
  return font;
}

}  // namespace

Text::Text() : font_(DefaultFont()) {}
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  // Copied into the buffer the text already holds: a text that keeps changing
  // (a counter, a recycled list cell) stops allocating once it is long enough.
  text_.assign(text);
  Invalidate();
}

const Font* Text::font() const { return font_.get(); }

// Null means the default font, so passing null is also how a text drops a font set earlier.
void Text::SetFont(std::shared_ptr<const Font> font) {
  font_ = font ? std::move(font) : DefaultFont();
  Invalidate();
}

void Text::SetFontSize(int size) {
  fontSize_ = std::max(0, size);
  Invalidate();
}

void Text::SetAlignment(TextAnchor a) {
  alignment_ = a;
  Invalidate();
}

void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  Invalidate();
}

void Text::SetTruncate(bool truncate) {
  truncate_ = truncate;
  Invalidate();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Invalidate();
}

void Text::SetBestFit(bool bestFit, int minSize, int maxSize) {
  bestFit_ = bestFit;
  minSize_ = minSize;
  maxSize_ = maxSize;
  Invalidate();
}

TextLayoutSettings Text::Settings(bool wrap) const {
  TextLayoutSettings s;
  s.font = font_.get();
  s.fontSize = static_cast<float>(fontSize_);
  s.alignment = alignment_;
  s.wrap = wrap;
  s.truncate = truncate_;
  s.lineSpacing = lineSpacing_;
  return s;
}

// The rectangle doubles as the validity mark: Invalidate stores one of width -1, which differs
// from the node's real one and forces a rebuild here. A new setter that affects layout must
// therefore call Invalidate, while a resize is noticed by itself. The reference is to the one
// cached layout, whose contents change at the next rebuild.
const TextLayout& Text::layout() const {
  Rect r = rectTransform().rect();
  if (r != cachedRect_) {
    cachedRect_ = r;
    if (bestFit_)
      layout_.BuildBestFit(text_, Settings(wrap_), r.min(), r.size(), minSize_, maxSize_);
    else
      layout_.Build(text_, Settings(wrap_), r.min(), r.size());
  }
  return layout_;
}

// Measured at fontSize_ even with best fit on, so this can differ from the width actually drawn.
float Text::preferredWidth() const {
  measure_.Build(text_, Settings(false), {}, {0.0f, 0.0f});
  return measure_.extent().x;
}

float Text::preferredHeight() const {
  Rect r = rectTransform().rect();
  measure_.Build(text_, Settings(wrap_), {}, {r.width, 0.0f});
  return measure_.extent().y;
}

void Text::Populate(UiQuadSink& sink) {
  if (!font_ || text_.empty()) return;
  const TextLayout& laid = layout();
  // Uses the laid-out size, which best fit may have changed, not fontSize_. Size 14 at 1.5 pixels
  // per unit rasterises at 21 pixels; size 200 at 2 would need 400, is held to 256, and
  // AddTextQuads stretches the glyphs back to 200 units.
  const int pixels =
      std::clamp(static_cast<int>(std::lround(laid.fontSize() * sink.pixelsPerUnit())), 1, kMaxGlyphPixels);
  AddTextQuads(sink, laid, *font_, pixels, drawColor());
}

void Text::Load(const TemplateFields& fields) {
  LoadGraphic(fields);
  text_ = fields.GetString("text", text_);
  if (fields.Has("font")) {
    std::string path = fields.GetString("font");
    auto font = Resources::Load<Font>(path);
    if (!font) Debug::LogWarning(fields.source() + ": Text font \"" + path + "\" not found, default used");
    // A font that failed to load arrives here as null, which SetFont replaces with the default.
    SetFont(font);
  }
  fontSize_ = std::max(0, fields.GetInt("fontSize", fontSize_));
  alignment_ = ReadTextAnchorField(fields, "alignment", alignment_);
  static constexpr std::array<std::string_view, 2> kHorizontal{"Wrap", "Overflow"};
  static constexpr std::array<std::string_view, 2> kVertical{"Truncate", "Overflow"};
  // Index 0 is the first name in the table, so the order of the names decides the meaning; the
  // current value is passed as an index too, as the fallback.
  wrap_ = ReadEnumField(fields, "horizontalOverflow", kHorizontal, wrap_ ? 0 : 1) == 0;
  truncate_ = ReadEnumField(fields, "verticalOverflow", kVertical, truncate_ ? 0 : 1) == 0;
  lineSpacing_ = fields.GetFloat("lineSpacing", lineSpacing_);
  bestFit_ = fields.GetBool("resizeTextForBestFit", bestFit_);
  minSize_ = fields.GetInt("resizeTextMinSize", minSize_);
  maxSize_ = fields.GetInt("resizeTextMaxSize", maxSize_);
  Invalidate();
}

}  // namespace bw::engine
