// Base of everything the backend draws. Renderers that are active and enabled
// sit in one list, so building a frame's draw list never walks the scene.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bw::engine {

class RenderList;
class TemplateFields;

class Renderer : public Component {
 public:
  ~Renderer() override { Unregister(); }

  // The handle of the material in use: a change through it shows on every user.
  Material sharedMaterial() const { return material_; }
  void SetSharedMaterial(Material material) { material_ = std::move(material); }

  // Adds what this renderer draws this frame.
  virtual void Submit(RenderList& list) const = 0;

  // Every active and enabled renderer of every scene, in no fixed order.
  static std::span<Renderer* const> Active();
  // Increases each time a renderer becomes active: a stable tie-break for sorting.
  uint32_t sequence() const { return sequence_; }

  // Derived classes that override these call them.
  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }

 protected:
  // The template field "material": a material resource path such as "Mat/Color".
  void LoadMaterial(const TemplateFields& fields);

 private:
  void Register();
  void Unregister();

  Material material_;
  int activeIndex_ = -1;
  uint32_t sequence_ = 0;
};

}  // namespace bw::engine
