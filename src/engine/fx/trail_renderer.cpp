/*
 * Keeps a buffer of timestamped positions behind a moving object and turns it into a ribbon strip.
 * LateUpdate advances the clock, expires old points and hands the current position to AddPoint,
 * while Submit only reads that state. Live points begin at first_, so expiring one is just an
 * index step.
 */
#include "engine/fx/trail_renderer.h"

#include <algorithm>

#include "engine/render/render_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

void TrailRenderer::Clear() {
  points_.clear();
  first_ = 0;
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

void TrailRenderer::AddPoint(Vector3 position) {
  const auto limit = static_cast<size_t>(std::max(1, settings_.maxPoints));
  // At most one point is dropped per add, which makes room for the one pushed below.
  if (points_.size() - first_ >= limit) ++first_;
  // Drop the dead front once it is half the buffer: a move, never a reallocation.
  if (first_ > 0 && first_ * 2 >= points_.size()) {
    // With a limit of 128 this runs when first_ reaches 127 in a buffer of 254, so the size stays
    // within the 2 * limit reserved below.
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
  }
  if (points_.capacity() < 2 * limit) points_.reserve(2 * limit);
  points_.push_back({position, clock_});
}

void TrailRenderer::LateUpdate() {
  clock_ += settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  while (first_ < points_.size() && clock_ - points_[first_].born > settings_.time) ++first_;
  // An emptied trail is reset before back() is read below, and this also happens while not
  // emitting.
  if (first_ == points_.size()) Clear();
  if (!emitting_) return;
  Vector3 here = transform().position();
  if (first_ == points_.size() ||
      Vector3::Distance(points_.back().position, here) >= settings_.minVertexDistance)
    AddPoint(here);
}

void TrailRenderer::Submit(RenderList& list) const {
  const Settings& s = settings_;
  // The lower bound keeps the division by life valid when time is 0.
  const double life = std::max(1e-4f, s.time);
  auto add = [&](Vector3 position, double age) {
    // With the default settings, age 0.25 gives t = 0.5 and width 0.1.
    float t = static_cast<float>(std::min(1.0, age / life));
    list.AddStripPoint({position, Mathf::LerpUnclamped(s.startWidth, s.endWidth, t),
                        Color::Lerp(s.startColor, s.endColor, t) * tint_});
  };
  // A strip needs two points, and the object's current position counts as one while emitting.
  if (positionCount() + (emitting_ ? 1 : 0) < 2) return;
  for (size_t i = first_; i < points_.size(); ++i) add(points_[i].position, clock_ - points_[i].born);
  if (emitting_) add(transform().position(), 0.0);
}

void TrailRenderer::Load(const TemplateFields& fields) {
  Settings& s = settings_;
  s.time = fields.GetFloat("time", s.time);
  s.startWidth = fields.GetFloat("startWidth", s.startWidth);
  s.endWidth = fields.GetFloat("endWidth", s.endWidth);
  s.startColor = fields.GetColor("startColor", s.startColor);
  s.endColor = fields.GetColor("endColor", s.endColor);
  s.minVertexDistance = fields.GetFloat("minVertexDistance", s.minVertexDistance);
  s.maxPoints = fields.GetInt("maxPoints", s.maxPoints);
  s.useUnscaledTime = fields.GetBool("useUnscaledTime", s.useUnscaledTime);
  emitting_ = fields.GetBool("emitting", emitting_);
  LoadMaterial(fields);
}

}  // namespace bw::engine
