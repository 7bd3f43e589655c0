// A ribbon left behind by a moving object: the object's world position is
// recorded each frame (a new point once it moved minVertexDistance), points
// older than `time` seconds fall away, and width and colour run from the start
// values at the object to the end values at the tail. Enabling it starts a
// fresh trail, so a pooled object does not draw a line from where it was parked.
// Its colour (for tweens and clips) tints the whole ribbon.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "engine/tween/color_target.h"

namespace bw::engine {

class TemplateFields;

class TrailRenderer : public Renderer, public IColorTarget {
 public:
  struct Settings {
    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    int maxPoints = 128;  // the oldest point gives way beyond this
    bool useUnscaledTime = false;
  };

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // While false no point is added; the trail shrinks away.
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  void Clear();

  // Recorded points, oldest first (the object's current position not included).
  int positionCount() const { return static_cast<int>(points_.size() - first_); }
  Vector3 GetPosition(int index) const { return points_[first_ + static_cast<size_t>(index)].position; }

  Color GetColor() const override { return tint_; }
  void SetColor(Color color) override { tint_ = color; }

  void Submit(RenderList& list) const override;
  // Template fields: the Settings names, "emitting", "material".
  void Load(const TemplateFields& fields);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    double born = 0.0;
  };

  void AddPoint(Vector3 position);

  Settings settings_;
  bool emitting_ = true;
  std::vector<Point> points_;  // live points from first_ on
  size_t first_ = 0;
  double clock_ = 0.0;  // the trail's own time, so the time scale applies
  Color tint_ = Color::white();
};

}  // namespace bw::engine
