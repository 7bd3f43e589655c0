/*
 * Turns a graphic's local corners into world-space quads on a shared draw list, and gives graphics
 * a default hit test and field loading. Rectangles pass through AddRect, which works out corners
 * and texture coordinates, then through Add, which applies the transform, group alpha and clip.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

void UiQuadSink::Add(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
                     UiTexture texture) {
  color.a *= alpha_;
  // Fully faded quads never reach the draw list; HitTest ignores alpha, so they still catch
  // pointers.
  if (color.a <= 0.0f) return;
  UiQuad q;
  for (size_t i = 0; i < 4; ++i)
    q.corners[i] = localToWorld_.MultiplyPoint3x4({corners[i].x, corners[i].y, 0});
  q.uvs = uvs;
  q.color = color;
  q.texture = texture;
  q.clip = clip_;
  list_->AddQuad(q);
}

void UiQuadSink::AddRect(Rect r, Vector2 imageMin, Vector2 imageMax, Color color, UiTexture texture) {
  // Callers may pass collapsed pieces, such as the squeezed middle of a sliced image; they are
  // dropped here.
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // Image fractions count up from the bottom; texture rows count down from the top.
  float u0 = imageMin.x, u1 = imageMax.x, vBottom = 1.0f - imageMin.y, vTop = 1.0f - imageMax.y;
  Add({Vector2{r.x, r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.y}},
      {Vector2{u0, vBottom}, Vector2{u0, vTop}, Vector2{u1, vTop}, Vector2{u1, vBottom}}, color, texture);
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Graphic::HitTest(Vector2 local) const { return rectTransform().rect().Contains(local); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::LoadGraphic(const TemplateFields& fields) {
  color_ = fields.GetColor("color", color_);
  raycastTarget_ = fields.GetBool("raycastTarget", raycastTarget_);
}

}  // namespace bw::engine
