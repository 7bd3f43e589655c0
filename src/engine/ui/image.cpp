/*
 * Draws a sprite or plain colour as quads and loads its settings from a template. Populate fits
 * the rectangle with DrawRect, then hands it to the sliced or filled path or draws it as one quad.
 * The filled path cuts rectangle and image by the same fraction, so the picture is uncovered
 * rather than squeezed, and passes radial fills on to a triangle fan.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/resources/resources.h"
#include "engine/template/template_fields.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

namespace {

// A point on the border of the square [-1, 1]² in the direction of the angle.
Vector2 SquarePoint(float degrees) {
  float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
  // The larger component becomes exactly 1 in size: 45° gives (1, 1) and 30° gives about (1,
  // 0.58). Sine and cosine are never both zero, so the division holds.
  float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rect = rectTransform();
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(sprite_->width));
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(sprite_->height));
}

Rect Image::DrawRect() const {
  Rect r = rectTransform().rect();
  // A sliced image keeps the whole rectangle, since its borders already absorb a change of shape.
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced || r.width <= 0.0f || r.height <= 0.0f) return r;
  float spriteAspect = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
  float rectAspect = r.width / r.height;
  // A sprite wider in shape than the rectangle keeps the full width and is centred vertically. A
  // 200x100 sprite in a 100x100 rectangle gets height 50, with 25 free above and below.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
  }
  float w = r.height * spriteAspect;
  return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

float Image::PreferredSize(int axis) const {
  // A negative size means no opinion, so a layout group goes on to the child's other graphics or
  // its own size.
  if (!sprite_) return -1.0f;
  return static_cast<float>(axis == 0 ? sprite_->width : sprite_->height);
}

void Image::Populate(UiQuadSink& sink) {
  Color color = drawColor();
  Rect r = DrawRect();
  // Without a sprite or borders there is nothing to slice, and the image falls through to the
  // plain stretched quad.
  if (type_ == Type::Sliced && sprite_ && !sprite_->border.empty()) return AddSliced(sink, r, color);
  if (type_ == Type::Filled) return AddFilled(sink, r, color);
  sink.AddRect(r, {0, 0}, {1, 1}, color, texture());
}

void Image::AddSliced(UiQuadSink& sink, Rect r, Color color) {
  const SpriteBorder& b = sprite_->border;
  const Vector2 size = sprite_->size();
  // Borders that do not fit shrink together, keeping their proportion.
  float sx = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1.0f;
  float sy = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1.0f;
  // Four cuts per axis bound three columns and rows. With left and right borders of 30 in a width
  // of 40, the scale is 2/3, each border takes 20 and the middle column shrinks to nothing.
  const std::array<float, 4> xs{r.x, r.x + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
  const std::array<float, 4> ys{r.y, r.y + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
  // Image cuts use the unscaled borders, so a border that had to shrink shows its whole picture
  // smaller instead of losing part of it.
  const std::array<float, 4> us{0.0f, b.left / size.x, 1.0f - b.right / size.x, 1.0f};
  const std::array<float, 4> vs{0.0f, b.bottom / size.y, 1.0f - b.top / size.y, 1.0f};
  for (size_t row = 0; row < 3; ++row)
    for (size_t col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter_) continue;
      sink.AddRect(Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}), {us[col], vs[row]},
                   {us[col + 1], vs[row + 1]}, color, texture());
    }
}

void Image::AddFilled(UiQuadSink& sink, Rect r, Color color) {
  const float f = fillAmount_;
  if (f <= 0.0f) return;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      // Any origin other than kOriginRight fills from the left. From the right with an amount of
      // 0.25, the quad covers the right quarter and shows the image from 0.75 to 1.
      if (fillOrigin_ == kOriginRight)
        sink.AddRect({r.xMax() - r.width * f, r.y, r.width * f, r.height}, {1.0f - f, 0}, {1, 1}, color,
                     texture());
      else
        sink.AddRect({r.x, r.y, r.width * f, r.height}, {0, 0}, {f, 1}, color, texture());
      return;
    case FillMethod::Vertical:
      if (fillOrigin_ == kOriginTop)
        sink.AddRect({r.x, r.yMax() - r.height * f, r.width, r.height * f}, {0, 1.0f - f}, {1, 1}, color,
                     texture());
      else
        sink.AddRect({r.x, r.y, r.width, r.height * f}, {0, 0}, {1, f}, color, texture());
      return;
    case FillMethod::Radial360:
      return AddRadial(sink, r, color);
  }
}

void Image::AddRadial(UiQuadSink& sink, Rect r, Color color) {
  // A full circle is the whole rectangle, so one quad replaces the five triangles the sweep would
  // give.
  if (fillAmount_ >= 1.0f) return sink.AddRect(r, {0, 0}, {1, 1}, color, texture());
  // The fill sweeps from the origin side's middle around the centre. The
  // square's border bends only at its corners, so cutting the sweep there
  // leaves pieces that are exact triangles (centre and two border points).
  static constexpr std::array<float, 4> kStart{-90.0f, 0.0f, 90.0f, 180.0f};
  // The origin is stored as given, so it is clamped here to keep the table index in range.
  const float start = kStart[static_cast<size_t>(std::clamp(fillOrigin_, 0, 3))];
  const float sweep = fillAmount_ * 360.0f * (fillClockwise_ ? -1.0f : 1.0f);
  const float end = start + sweep;
  auto toLocal = [&](Vector2 p) {
    return Vector2{r.x + (p.x + 1.0f) * 0.5f * r.width, r.y + (p.y + 1.0f) * 0.5f * r.height};
  };
  // Flips the vertical axis, because these coordinates go straight to Add, where 0 is the top row
  // of the image.
  auto toUv = [](Vector2 p) { return Vector2{(p.x + 1.0f) * 0.5f, 1.0f - (p.y + 1.0f) * 0.5f}; };
  const Vector2 centre{0, 0};
  float a = start;
  // Each turn draws one triangle and ends at a corner or at the end of the sweep. From the bottom,
  // clockwise with an amount of 0.25, it runs from -90 to -180 and stops at -135 in between,
  // giving two triangles. The corner must lie strictly past a, or a sweep standing on a corner
  // would not advance.
  while (fillClockwise_ ? a > end : a < end) {
    // The next corner direction (45° + k·90°) strictly past a, or the end.
    float k = fillClockwise_ ? std::ceil((a - 45.0f) / 90.0f) - 1.0f : std::floor((a - 45.0f) / 90.0f) + 1.0f;
    float corner = 45.0f + k * 90.0f;
    float b = fillClockwise_ ? std::max(corner, end) : std::min(corner, end);
    Vector2 pa = SquarePoint(a), pb = SquarePoint(b);
    // The sink takes four corners, so the last is repeated and the quad's second triangle has no
    // area.
    sink.Add({toLocal(centre), toLocal(pa), toLocal(pb), toLocal(pb)},
             {toUv(centre), toUv(pa), toUv(pb), toUv(pb)}, color, texture());
    a = b;
  }
}

void Image::Load(const TemplateFields& fields) {
  LoadGraphic(fields);
  // Without this field the present sprite stays; with it the sprite is replaced even when loading
  // fails, leaving a plain colour.
  if (fields.Has("sprite")) {
    std::string path = fields.GetString("sprite");
    sprite_ = Resources::Load<Sprite>(path);
    if (!sprite_ && !path.empty())
      Debug::LogWarning(fields.source() + ": Image sprite \"" + path + "\" not found");
  }
  // Names stand in the order of the enumerators, so a change to one list needs the same change in
  // the other.
  static constexpr std::array<std::string_view, 3> kTypes{"Simple", "Sliced", "Filled"};
  static constexpr std::array<std::string_view, 3> kMethods{"Horizontal", "Vertical", "Radial360"};
  type_ = ReadEnumField(fields, "imageType", kTypes, type_);
  fillMethod_ = ReadEnumField(fields, "fillMethod", kMethods, fillMethod_);
  // Goes through the setter so that template values are clamped to [0, 1] too.
  SetFillAmount(fields.GetFloat("fillAmount", fillAmount_));
  fillOrigin_ = fields.GetInt("fillOrigin", fillOrigin_);
  fillClockwise_ = fields.GetBool("fillClockwise", fillClockwise_);
  preserveAspect_ = fields.GetBool("preserveAspect", preserveAspect_);
  fillCenter_ = fields.GetBool("fillCenter", fillCenter_);
}

}  // namespace bw::engine
