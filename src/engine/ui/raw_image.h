// A whole texture (a sprite's PNG, without its borders or pivot) stretched
// over the node's rectangle, showing the part of it that uvRect names.
#pragma once

#include <memory>

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace bw::engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<const Sprite>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Sprite> texture) { texture_ = std::move(texture); }
  // x, y, width, height as fractions of the texture from its lower-left corner.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  void Populate(UiQuadSink& sink) override;

  // Template fields: the graphic's, "texture" (resource path), "uvRect" ([x, y, w, h]).
  void Load(const TemplateFields& fields);

 private:
  std::shared_ptr<const Sprite> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace bw::engine
