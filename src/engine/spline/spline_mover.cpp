/*
 * Keeps a percent along a SplinePath and turns it into a world pose. Enabling hands the mover to
 * SplineMoverSystem and disabling takes it back; Advance moves the percent, wears down any blend
 * offset and lets Place write the transform. On a path switch, Restart has to come before
 * BlendFrom, because it clears the blend.
 */
#include "engine/spline/spline_mover.h"

#include <algorithm>

#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_mover_system.h"
#include "engine/spline/spline_path.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

SplineMover::SplineMover() { SplineMoverSystem::Instance().Track(*this); }

SplineMover::~SplineMover() { SplineMoverSystem::Instance().Untrack(*this); }

void SplineMover::OnEnable() { SplineMoverSystem::Instance().Add(*this, gameObject().scene()); }

void SplineMover::OnDisable() { SplineMoverSystem::Instance().Remove(*this); }

void SplineMover::Load(const TemplateFields& fields) {
  if (GameObject* node = fields.GetObjectRef("spline")) {
    spline_ = node->GetComponent<SplinePath>();
    if (!spline_)
      Debug::LogWarning(fields.source() + ": SplineMover spline \"" + fields.GetString("spline") +
                        "\" has no SplinePath");
  }
  speed_ = fields.GetFloat("speed", speed_);
  follow_ = fields.GetBool("follow", follow_);
  faceDirection_ = fields.GetBool("faceDirection", faceDirection_);
}

void SplineMover::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  Place();
}

void SplineMover::Restart(double percent) {
  endArmed_ = true;
  blendLeft_ = 0.0f;
  SetPercent(percent);
}

void SplineMover::Rebuild() {
  if (!spline_) return;
  spline_->Rebuild();
  Place();
}

void SplineMover::BlendFrom(Vector3 shown, float seconds) {
  if (!spline_ || spline_->spline().empty() || seconds <= 0.0f) return;
  blendOffset_ = shown - spline_->EvaluatePosition(percent_);
  blendTime_ = blendLeft_ = seconds;
  Place();
}

void SplineMover::Place() {
  if (!spline_ || spline_->spline().empty()) return;
  Vector3 position = spline_->EvaluatePosition(percent_);
  // The offset fades linearly: with 0.25 s left of 0.5 s, half of it is added. blendLeft_ is above
  // zero only after BlendFrom set a positive blendTime_, so this never divides by zero.
  if (blendLeft_ > 0.0f) position += blendOffset_ * (blendLeft_ / blendTime_);
  transform().SetPosition(position);
  if (faceDirection_) transform().SetRotation(Quaternion::LookRotation(spline_->EvaluateDirection(percent_)));
}

void SplineMover::Advance(float deltaTime) {
  if (!follow_ || !spline_ || spline_->spline().empty()) return;
  float length = spline_->length();
  // Distance over length: speed 2 for 0.5 s on a length of 10 adds 0.1. A path without length
  // finishes in one step.
  double step = length > 0.0f ? static_cast<double>(speed_) * deltaTime / length : 1.0;
  percent_ = std::clamp(percent_ + step, 0.0, 1.0);
  blendLeft_ = std::max(0.0f, blendLeft_ - deltaTime);
  Place();
  if (percent_ >= 1.0 && endArmed_) {
    // Disarmed before the call, so that a Restart inside the callback stays armed for the next
    // run.
    endArmed_ = false;
    // A copy: the callback may replace itself or recycle this mover.
    if (std::function<void()> callback = onEndReached) callback();
  }
}

}  // namespace bw::engine
