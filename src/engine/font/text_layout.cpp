/*
 * Turns text into placed glyphs and sprites in three passes over shared buffers. Build has Parse
 * fill items_ and BreakLines cut them into spans_, then measures each span before placing
 * anything, since alignment needs the line widths and the total height first. BuildBestFit runs
 * Build at one size after another and steers by fits_. Spans taken from glyphs() or lines() go
 * stale at the next build, because the vectors are cleared and refilled.
 */
#include "engine/font/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/font/font.h"
#include "engine/font/utf8.h"

namespace bw::engine {

namespace {

constexpr float kSlack = 0.001f;  // rounding room when comparing against the rectangle

// "<sprite=N>" at pos: sets index and length, else false.
bool ReadSpriteTag(std::string_view text, size_t pos, int& index, size_t& length) {
  // For "<sprite=12>" at pos 0, digits is 8, close is 10 and length becomes 11. On failure the
  // outputs stay untouched, and Parse lays the tag out as ordinary characters.
  constexpr std::string_view open = "<sprite=";
  if (text.substr(pos, open.size()) != open) return false;
  size_t digits = pos + open.size();
  size_t close = text.find('>', digits);
  if (close == std::string_view::npos || close == digits) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data() + digits, text.data() + close, value);
  // The number must reach right up to the '>', so "<sprite=1a>" and a value too large for int are
  // both refused. Refusing negatives lets Parse cast the index to size_t.
  if (ec != std::errc() || end != text.data() + close || value < 0) return false;
  index = value;
  length = close + 1 - pos;
  return true;
}

float HorizontalFactor(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

float VerticalFactor(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

}  // namespace

void TextLayout::Parse(std::string_view text, const TextLayoutSettings& settings) {
  items_.clear();
  const Font& font = *settings.font;
  const float size = settings.fontSize;
  // Sprites span the full height from descent to ascent, so they never make a line taller.
  const float spriteHeight = font.Ascent(size) + font.Descent(size);
  int previous = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    Item item;
    int sprite = 0;
    size_t tagLength = 0;
    if (settings.inlineSprites && ReadSpriteTag(text, pos, sprite, tagLength)) {
      pos += tagLength;
      float aspect = static_cast<size_t>(sprite) < settings.spriteAspects.size()
                         ? settings.spriteAspects[static_cast<size_t>(sprite)]
                         : 1.0f;
      item.sprite = sprite;
      item.size = {spriteHeight * aspect, spriteHeight};
      item.advance = item.size.x;
      // Keeps the next glyph from being kerned against the one before the sprite.
      previous = 0;
      items_.push_back(item);
      continue;
    }
    char32_t cp = NextCodepoint(text, pos);
    // Dropped without an item, so "\r\n" gives one line break.
    if (cp == '\r') continue;
    if (cp == '\n') {
      item.newline = true;
      previous = 0;
      items_.push_back(item);
      continue;
    }
    if (cp == '\t') cp = ' ';
    item.glyph = font.GlyphIndex(cp);
    item.space = cp == ' ' || cp == 0x3000;
    item.advance = font.Advance(item.glyph, size);
    item.kern = font.Kerning(previous, item.glyph, size);
    previous = item.glyph;
    items_.push_back(item);
  }
}

// Greedy breaking. With width 10 and "aa bbb" at 2 per item without kerning, the last b would
// reach 12, so the line ends after the space as {0, 3}; the two b's already passed are measured
// again as 4, and the last brings the new line to 6.
void TextLayout::BreakLines(bool wrap, float width) {
  spans_.clear();
  size_t lineStart = 0;
  size_t breakAt = std::string_view::npos;  // first item after the last space of the line
  float x = 0.0f;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.newline) {
      spans_.push_back({lineStart, i});
      lineStart = i + 1;
      breakAt = std::string_view::npos;
      x = 0.0f;
      continue;
    }
    float advance = Advance(i, lineStart);
    // Spaces may hang over the edge, and the first item of a line is accepted however wide it is,
    // so each line takes at least one item.
    if (wrap && !item.space && i > lineStart && x + advance > width + kSlack) {
      size_t end = breakAt != std::string_view::npos && breakAt > lineStart ? breakAt : i;
      spans_.push_back({lineStart, end});
      lineStart = end;
      breakAt = std::string_view::npos;
      x = 0.0f;
      // Measured afresh because the item that now starts the line loses its kerning.
      for (size_t k = lineStart; k < i; ++k) x += Advance(k, lineStart);
      advance = Advance(i, lineStart);
    }
    x += advance;
    if (item.space) breakAt = i + 1;
  }
  // Runs for empty text too, so there is always at least one line; a final line feed adds an empty
  // one.
  spans_.push_back({lineStart, items_.size()});
}

void TextLayout::Build(std::string_view text, const TextLayoutSettings& settings, Vector2 origin,
                       Vector2 size) {
  glyphs_.clear();
  lines_.clear();
  extent_ = {};
  fits_ = true;
  fontSize_ = settings.fontSize;
  if (!settings.font || settings.fontSize <= 0.0f) return;

  Parse(text, settings);
  BreakLines(settings.wrap, size.x);

  const Font& font = *settings.font;
  const float ascent = font.Ascent(settings.fontSize);
  const float descent = font.Descent(settings.fontSize);
  const float step = font.LineHeight(settings.fontSize) * settings.lineSpacing;
  const int count = static_cast<int>(spans_.size());
  // Three lines with step 20, ascent 15 and descent 5 are 2 * 20 + 15 + 5 = 60 high.
  extent_.y = static_cast<float>(count - 1) * step + ascent + descent;
  for (const Span& s : spans_) {
    // Trailing spaces are left out of the width, otherwise they would push centred and
    // right-aligned lines to the left.
    size_t last = s.end;
    while (last > s.begin && items_[last - 1].space) --last;
    float w = 0.0f;
    for (size_t k = s.begin; k < last; ++k) w += Advance(k, s.begin);
    extent_.x = std::max(extent_.x, w);
    lines_.push_back({w, 0.0f, 0.0f});
  }
  fits_ = extent_.y <= size.y + kSlack && (settings.wrap || extent_.x <= size.x + kSlack);

  // y grows upward from the lower edge. With origin.y 0, height 100 and extent 60, top is 100 for
  // upper, 80 for middle and 60 for lower anchors.
  const float top = origin.y + size.y - (size.y - extent_.y) * VerticalFactor(settings.alignment);
  const float hFactor = HorizontalFactor(settings.alignment);
  int kept = count;
  for (int line = 0; line < count; ++line) {
    TextLine& l = lines_[static_cast<size_t>(line)];
    l.baseline = top - ascent - static_cast<float>(line) * step;
    l.left = origin.x + (size.x - l.width) * hFactor;
    if (settings.truncate && l.baseline - descent < origin.y - kSlack) {
      kept = line;
      break;
    }
    const Span& s = spans_[static_cast<size_t>(line)];
    float x = l.left;
    for (size_t k = s.begin; k < s.end; ++k) {
      const Item& item = items_[k];
      x += k > s.begin ? item.kern : 0.0f;
      if (item.sprite >= 0) {
        // A sprite's pen is its lower edge, one descent below the baseline.
        glyphs_.push_back({{x, l.baseline - descent}, 0, item.sprite, item.size, line});
      } else if (!item.space) {
        glyphs_.push_back({{x, l.baseline}, item.glyph, -1, {}, line});
      }
      x += item.advance;
    }
  }
  lines_.resize(static_cast<size_t>(kept));
}

// Binary search, which relies on a text that overflows at one size also overflowing at larger
// ones. For 10 to 20 with 13 the largest that fits, it tries 15, 12, 13 and 14.
int TextLayout::BuildBestFit(std::string_view text, TextLayoutSettings settings, Vector2 origin, Vector2 size,
                             int minSize, int maxSize) {
  minSize = std::max(1, minSize);
  maxSize = std::max(minSize, maxSize);
  int lo = minSize, hi = maxSize, best = minSize;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    settings.fontSize = static_cast<float>(mid);
    Build(text, settings, origin, size);
    if (fits_) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  settings.fontSize = static_cast<float>(best);
  // The last size tried may have been one that failed, so the best one is built again.
  Build(text, settings, origin, size);
  return best;
}

}  // namespace bw::engine
