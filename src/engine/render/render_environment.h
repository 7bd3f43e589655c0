// Puts its render settings in force when it becomes active and enabled (the
// last one to do so wins), so a scene, or the part of one on show, brings its
// own light. When the one in force stops, the defaults come back.
#pragma once

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace bw::engine {

class TemplateFields;

class RenderEnvironment : public Component {
 public:
  ~RenderEnvironment() override;

  const RenderSettings& settings() const { return settings_; }
  // Takes effect at once when the component is in force.
  void SetSettings(const RenderSettings& settings);

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "towardSun" [x, y, z] (above the horizon), "sun", "sky",
  // "ground" (colours, channels in [0, 1]), "shadowStrength" (0 to 1). A
  // missing field keeps the default; a bad one keeps it after a log line.
  void Load(const TemplateFields& fields);

 private:
  RenderSettings settings_;
};

}  // namespace bw::engine
