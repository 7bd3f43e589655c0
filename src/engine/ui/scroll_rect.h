// A scroll view: dragging moves its content (a child of the viewport) along
// the enabled axes. Past the content's edges an elastic view follows the
// finger with growing resistance and springs back when released; a clamped
// one stops at the edges. After a release the content glides on with its
// drag velocity, slowing by decelerationRate per second. Runs on unscaled
// time. Only the first finger that drags it moves it.
#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace bw::engine {

class RectTransform;
class TemplateFields;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

  // Raised with the normalized position whenever the content moved.
  UiEvent<Vector2> onValueChanged;

  RectTransform* content() const { return content_; }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area (the scroll view's own rectangle unless set).
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }

  // Units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 shows the left (bottom) end of the content, 1 the right (top) end.
  Vector2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  // Moves the content there at once and stops any gliding.
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // The content's rectangle and the viewport's, in the viewport's space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;

  // Template fields: "content", "viewport" (node paths), "horizontal",
  // "vertical", "movementType" ("Unrestricted", "Elastic", "Clamped"),
  // "elasticity", "inertia", "decelerationRate".
  void Load(const TemplateFields& fields);

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  // How far the content must move to sit inside the view after moving by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  bool TakesPointer(const PointerEventData& data) const;

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vector2 velocity_;
  bool dragging_ = false;
  int dragPointer_ = 0;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace bw::engine
