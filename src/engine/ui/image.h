// A sprite (or a plain colour without one) filling the node's rectangle:
// simple, sliced with the sprite's 9-slice borders, or filled (horizontal,
// vertical, radial 360) up to a fill amount. One sprite pixel is one UI unit,
// so the native size is the sprite's pixel size.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace bw::engine {

class Image : public Graphic {
 public:
  enum class Type : uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
  // Where the fill starts: Horizontal Left/Right, Vertical Bottom/Top,
  // Radial360 Bottom/Right/Top/Left (0..3).
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; }

  // Resizes the rectangle to the sprite's pixel size (nothing without a sprite).
  void SetNativeSize();
  // The part of the rectangle the sprite covers before filling (all of it
  // unless preserveAspect fits the sprite's shape inside).
  Rect DrawRect() const;

  void Populate(UiQuadSink& sink) override;
  float PreferredSize(int axis) const override;

  // Template fields: the graphic's, "sprite" (resource path), "imageType"
  // ("Simple", "Sliced", "Filled"; "type" names the component), "fillMethod" ("Horizontal", "Vertical",
  // "Radial360"), "fillAmount", "fillOrigin", "fillClockwise", "preserveAspect", "fillCenter".
  void Load(const TemplateFields& fields);

 private:
  void AddSliced(UiQuadSink& sink, Rect r, Color color);
  void AddFilled(UiQuadSink& sink, Rect r, Color color);
  void AddRadial(UiQuadSink& sink, Rect r, Color color);
  UiTexture texture() const { return {sprite_.get(), nullptr}; }

  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
};

}  // namespace bw::engine
