/*
 * Works out a node's rectangle from its parent's and keeps the anchored position and the
 * Transform's local position in agreement, in both directions. Apply writes the Transform and
 * remembers what it wrote, so a different local position later means that something else moved the
 * node, and that move is adopted. The setters call Apply before a change, to settle such a move
 * under the old values, and again after it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

RectTransform& RectTransform::Of(GameObject& go) {
  if (auto* rect = go.GetComponent<RectTransform>()) return *rect;
  return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  Vector2 parentSize;
  if (RectTransform* parent = parentRect()) parentSize = parent->size();
  // A parent 200 wide, anchors from 0 to 1 and a size delta of -20 give a width of 180. Without a
  // parent rectangle the size delta is the whole size.
  Vector2 s = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {};
  Rect p = parent->rect();
  Vector2 lo = p.min() + Vector2::Scale(p.size(), anchorMin_);
  Vector2 hi = p.min() + Vector2::Scale(p.size(), anchorMax_);
  // With a parent spanning -100 to 100 and anchors 0.25 and 0.75, lo is -50 and hi is 50; a pivot
  // of 0 picks -50, a pivot of 0.5 picks 0.
  return lo + Vector2::Scale(hi - lo, pivot_);
}

bool RectTransform::MovedOutside(const Vector3& local) const {
  return applied_ && (local.x != lastLocal_.x || local.y != lastLocal_.y);
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = transform().localPosition();
  // The move was made against the reference of the last Apply, so that one is subtracted even if
  // the parent has been resized since.
  if (MovedOutside(local)) return Vector2(local.x, local.y) - lastReference_;
  if (!applied_ && !positionSet_) return Vector2(local.x, local.y) - AnchorReference();
  return anchoredPosition_;
}

void RectTransform::Apply() {
  Vector3 local = transform().localPosition();
  Vector2 reference = AnchorReference();
  if (MovedOutside(local)) {
    anchoredPosition_ = Vector2(local.x, local.y) - lastReference_;
  } else if (!applied_ && !positionSet_) {
    anchoredPosition_ = Vector2(local.x, local.y) - reference;
  }
  local.x = reference.x + anchoredPosition_.x;
  local.y = reference.y + anchoredPosition_.y;
  transform().SetLocalPosition(local);
  lastLocal_ = {local.x, local.y};
  lastReference_ = reference;
  applied_ = true;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Records the current local position first; otherwise a pending outside move would replace v in
  // the second Apply.
  Apply();
  anchoredPosition_ = v;
  positionSet_ = true;
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Apply();
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Apply();
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  Apply();
  pivot_ = v;
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Apply();
  sizeDelta_ = v;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parentSize;
  if (RectTransform* parent = parentRect()) parentSize = parent->size();
  // Solves the size formula of rect() for the delta: a size of 150 in a parent 200 wide with
  // anchors 0 and 1 needs -50.
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal)
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.y, 0})};
}

void RectTransform::Load(const TemplateFields& fields) {
  anchorMin_ = fields.GetVector2("anchorMin", anchorMin_);
  anchorMax_ = fields.GetVector2("anchorMax", anchorMax_);
  pivot_ = fields.GetVector2("pivot", pivot_);
  sizeDelta_ = fields.GetVector2("sizeDelta", sizeDelta_);
  if (fields.Has("anchoredPosition")) {
    anchoredPosition_ = fields.GetVector2("anchoredPosition");
    // Without this mark the first Apply would overwrite the loaded position with one derived from
    // the Transform.
    positionSet_ = true;
  }
}

}  // namespace bw::engine
