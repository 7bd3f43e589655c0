// The rectangle of a UI node, placed in its parent's rectangle by anchors (as
// fractions of the parent's size), a pivot (a fraction of its own size) and
// the anchored position (the pivot's offset from the anchors' reference point).
// The node's Transform keeps its local position in step: moving the Transform
// (a tween, a window animation) moves the anchored position with it, and a
// change of the parent's size moves the node as its anchors say the next time
// the canvases are updated.
#pragma once

#include <array>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace bw::engine {

class TemplateFields;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The node's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& go);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  // The rectangle in the node's local space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Sets the size along one axis whatever the anchors' spread.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The parent's RectTransform, or null when the parent has none.
  RectTransform* parentRect() const;

  // Writes the anchored position into the Transform's local position for the
  // parent's current size (adopting any move made through the Transform first).
  void Apply();

  // Template fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition",
  // "sizeDelta" ([x, y] each).
  void Load(const TemplateFields& fields);

 private:
  Vector2 AnchorReference() const;
  bool MovedOutside(const Vector3& local) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  bool positionSet_ = false;  // else the first Apply adopts the Transform's position
  bool applied_ = false;
  Vector2 lastLocal_;  // the local x, y written by the last Apply
  Vector2 lastReference_;
};

}  // namespace bw::engine
