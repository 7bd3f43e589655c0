/*
 * Moves the content by dragging, gliding and springing back. The drag handlers record where the
 * press and the content started and place the content relative to that; LateUpdate moves it when
 * no drag is on, measures its speed during a drag and raises onValueChanged. Both rely on
 * CalculateOffset, which gives the correction that brings the content back to the view's edges,
 * and on bounds taken in the viewport's space. velocity_ links the two phases: the drag builds it
 * up and the glide uses it up.
 */
#include "engine/ui/scroll_rect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace bw::engine {

namespace {

constexpr float kRestSpeed = 1.0f;     // units per second below which the content stops
constexpr float kRestDistance = 0.1f;  // units from the edge at which a slow spring-back snaps home

// Axis 0 is x and axis 1 is y throughout, so one loop body serves both directions.
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// How far an elastic view lets the content follow past its edge.
float RubberDelta(float overStretching, float viewSize) {
  // The result approaches viewSize but never reaches it: in a view of 100, a pull of 100 past the
  // edge gives about 35.5, and a pull of 1000 about 84.6. The sign of the pull is kept.
  return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  return viewport_ ? viewport_ : &RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const { return viewport()->rect(); }

Rect ScrollRect::ContentBounds() const {
  if (!content_) return {};
  const Transform& viewNode = viewport()->transform();
  // Starts inside out, so the first corner sets both limits. Taking the extremes of all four
  // corners also covers content that is rotated or scaled.
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (const Vector3& corner : content_->GetWorldCorners()) {
    Vector3 p = viewNode.InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Rect view = ViewBounds();
  Vector2 pivot = content_->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float missing = Axis(view.size(), axis) - (Axis(hi, axis) - Axis(lo, axis));
    if (missing <= 0.0f) continue;
    // Content 60 high in a view of 100 lacks 40. With pivot y 1 all of it is added below, so the
    // top edge stays put; with 0.5 each side gets 20.
    SetAxis(lo, axis, Axis(lo, axis) - missing * Axis(pivot, axis));
    SetAxis(hi, axis, Axis(hi, axis) + missing * (1.0f - Axis(pivot, axis)));
  }
  return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted || !content_) return offset;
  Rect content = ContentBounds(), view = ViewBounds();
  const std::array<bool, 2> enabled{horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[static_cast<size_t>(axis)]) continue;
    // A view from -50 to 50 and content moved to -30 to 170 leave a gap of 20 on the left, so the
    // offset is -20. ContentBounds is at least as large as the view, so apart from rounding a gap
    // can open at one end of an axis, not both.
    float lo = Axis(content.min(), axis) + Axis(delta, axis);
    float hi = Axis(content.max(), axis) + Axis(delta, axis);
    float viewLo = Axis(view.min(), axis), viewHi = Axis(view.max(), axis);
    // Horizontal content rests at its left edge, vertical content at its top.
    if (axis == 0) {
      if (lo > viewLo)
        SetAxis(offset, axis, viewLo - lo);
      else if (hi < viewHi)
        SetAxis(offset, axis, viewHi - hi);
    } else {
      if (hi < viewHi)
        SetAxis(offset, axis, viewHi - hi);
      else if (lo > viewLo)
        SetAxis(offset, axis, viewLo - lo);
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content_) return;
  Vector2 current = content_->anchoredPosition();
  // A disabled axis keeps its current value, whatever the drag or glide worked out for it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content_->SetAnchoredPosition(position);
}

bool ScrollRect::TakesPointer(const PointerEventData& data) const {
  // During a drag just the pointer that began it is accepted, so a second finger cannot make the
  // content jump.
  return content_ && isActiveAndEnabled() && (!dragging_ || data.pointerId == dragPointer_);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  // A press stops gliding content at once, before it is known whether a drag will follow.
  if (!dragging_ && TakesPointer(data)) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (dragging_ || !TakesPointer(data)) return;
  // From the press, so the content stays under the finger that moved past the threshold.
  pointerStartLocal_ = {};
  ScreenPointToLocalPoint(viewport()->transform(), data.pressPosition, pointerStartLocal_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
  dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !TakesPointer(data)) return;
  Vector2 local;
  if (!ScreenPointToLocalPoint(viewport()->transform(), data.position, local)) return;
  // Measured from the start of the drag rather than from the last event, so rounding and
  // resistance do not build up over a long drag.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  // This puts the content exactly at the edge, which is where a clamped view leaves it. An elastic
  // view then gives part of the overrun back: 100 too far right in a view 100 wide has offset -100
  // and ends about 35.5 past the edge.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Vector2 view = ViewBounds().size();
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (dragging_ && data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnDisable() {
  // Without this a view disabled in mid-drag would still count as dragged when enabled again, and
  // would refuse other pointers.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // Content at rest inside its edges is left alone, and a zero time step moves nothing.
  if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = content_->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float v = Axis(velocity_, axis);
      if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
        // The spring starts from the current velocity, so a fast glide that crosses the edge runs
        // on a little before it turns back.
        float p = Axis(position, axis), home = p + Axis(offset, axis);
        float next = Mathf::SmoothDamp(p, home, v, elasticity_, dt);
        // The spring only approaches the edge: close and slow, it is there.
        if (std::fabs(v) < kRestSpeed && std::fabs(home - next) < kRestDistance) {
          next = home;
          v = 0.0f;
        }
        SetAxis(position, axis, next);
      } else if (inertia_) {
        // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135, half a
        // second leaves about 37% of the speed, however many frames it took.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < kRestSpeed) v = 0.0f;
        SetAxis(position, axis, Axis(position, axis) + v * dt);
      } else {
        v = 0.0f;
      }
      SetAxis(velocity_, axis, v);
    }
    // The content has not moved yet, so the planned step is passed as the delta and any overrun is
    // removed before the position is written.
    if (movementType_ == MovementType::Clamped)
      position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  Vector2 now = content_->anchoredPosition();
  if (dragging_ && inertia_ && dt > 0.0f && hasPrev_) {
    Vector2 fresh = (now - prevPosition_) / dt;
    // Blends in the newest speed by ten times the time step, which evens out jerky input: a 0.02 s
    // frame at 500 units per second lifts a velocity of 0 to 100.
    velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10.0f);
  }
  // Compares positions between frames, so moves made by other code raise the event too. The first
  // LateUpdate has nothing to compare with and stays silent.
  if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
  prevPosition_ = now;
  hasPrev_ = true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Rect content = ContentBounds(), view = ViewBounds();
  float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
  // Content that fits has nothing to scroll, so the answer is one of the two ends and the division
  // by zero is avoided.
  if (hidden <= 0.0f) return Axis(view.min(), axis) > Axis(content.min(), axis) ? 1.0f : 0.0f;
  return (Axis(view.min(), axis) - Axis(content.min(), axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  Rect content = ContentBounds(), view = ViewBounds();
  float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
  // For a view from -50 to 50 and content 300 high, 200 is hidden: value 1 puts the content's
  // bottom at -250 and shows its top, value 0 puts it at -50.
  float targetMin = Axis(view.min(), axis) - value * std::max(0.0f, hidden);
  Vector2 position = content_->anchoredPosition();
  SetAxis(position, axis, Axis(position, axis) + targetMin - Axis(content.min(), axis));
  // Written directly, so this also works along an axis that is disabled for dragging.
  content_->SetAnchoredPosition(position);
  velocity_ = {};
}

void ScrollRect::Load(const TemplateFields& fields) {
  // References the template does not resolve leave the current content and viewport as they are.
  if (GameObject* c = fields.GetObjectRef("content")) content_ = &RectTransform::Of(*c);
  if (GameObject* v = fields.GetObjectRef("viewport")) viewport_ = &RectTransform::Of(*v);
  horizontal_ = fields.GetBool("horizontal", horizontal_);
  vertical_ = fields.GetBool("vertical", vertical_);
  // The names stand in the order of the MovementType values.
  static constexpr std::array<std::string_view, 3> kTypes{"Unrestricted", "Elastic", "Clamped"};
  movementType_ = ReadEnumField(fields, "movementType", kTypes, movementType_);
  elasticity_ = fields.GetFloat("elasticity", elasticity_);
  inertia_ = fields.GetBool("inertia", inertia_);
  decelerationRate_ = fields.GetFloat("decelerationRate", decelerationRate_);
}

}  // namespace bw::engine
