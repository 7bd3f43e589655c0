// Base of everything a canvas draws and hit-tests: a colour (which tweens and
// animation clips fade through the colour interface), a state tint that
// buttons set, and whether pointer hits stop here (raycastTarget). A hit does
// not depend on the colour: a fully transparent image still catches pointers.
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/component.h"
#include "engine/tween/color_target.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_draw_list.h"

namespace bw::engine {

class RectTransform;
class TemplateFields;

// Collects one graphic's quads: local corners in, world corners out, with the
// group alpha and the mask of the place in the tree where the graphic sits.
class UiQuadSink {
 public:
  UiQuadSink(UiDrawList& list, const Matrix4x4& localToWorld, float alpha, int clip, float pixelsPerUnit)
      : list_(&list),
        localToWorld_(localToWorld),
        alpha_(alpha),
        clip_(clip),
        pixelsPerUnit_(pixelsPerUnit) {}

  // Corners in the node's space, in the order the quad is drawn (0-1-2, 0-2-3);
  // uvs with (0, 0) at the image's top-left texel.
  void Add(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
           UiTexture texture);
  // An axis-aligned rectangle showing the part of the image between two points
  // given as fractions of the image from its lower-left corner.
  void AddRect(Rect r, Vector2 imageMin, Vector2 imageMax, Color color, UiTexture texture);
  // Screen pixels per UI unit, for the glyph sizes of texts.
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  UiDrawList* list_;
  Matrix4x4 localToWorld_;
  float alpha_;
  int clip_;
  float pixelsPerUnit_;
};

class Graphic : public Component, public IColorTarget {
 public:
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  Color color() const { return color_; }
  // Multiplies the colour when drawn; the colour itself stays as set.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform& rectTransform() const;

  // Whether a point in the node's local space hits the graphic.
  virtual bool HitTest(Vector2 local) const;
  // Adds the graphic's quads, in the node's local space.
  virtual void Populate(UiQuadSink& sink) = 0;
  // The size the graphic would like for layouts (its sprite's, its text's);
  // negative when it has no opinion.
  virtual float PreferredSize(int axis) const {
    (void)axis;
    return -1.0f;
  }

  void Awake() override;

 protected:
  // Template fields shared by all graphics: "color", "raycastTarget".
  void LoadGraphic(const TemplateFields& fields);
  Color drawColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace bw::engine
