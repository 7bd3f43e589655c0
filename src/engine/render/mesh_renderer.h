// Draws a mesh (a built-in shape or a mesh file) with a shared material. Its
// colour, as tweens and animation clips fade it, is the material's colour
// until something sets one for this renderer alone.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/tween/color_target.h"

namespace bw::engine {

class TemplateFields;

class MeshRenderer : public Renderer, public IColorTarget {
 public:
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  Color GetColor() const override { return hasColor_ ? color_ : sharedMaterial().color(); }
  // Overrides the material's colour for this renderer only.
  void SetColor(Color color) override {
    color_ = color;
    hasColor_ = true;
  }
  bool hasColorOverride() const { return hasColor_; }
  void ClearColorOverride() { hasColor_ = false; }

  void Submit(RenderList& list) const override;

  // Template fields: "mesh" (a shape name such as "box", or a mesh file path),
  // "material" (a material path such as "Mat/Color"), "color" (an override).
  void Load(const TemplateFields& fields);

 private:
  std::shared_ptr<const Mesh> mesh_;
  Color color_;
  bool hasColor_ = false;
};

}  // namespace bw::engine
