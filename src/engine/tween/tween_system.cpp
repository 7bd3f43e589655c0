/*
 * Runs tweens stored as records in reusable slots, advanced once per Step, for which the system
 * registers with its scene. Create fills a record and hands out its slot and generation; Step
 * waits out the delay, lets Begin read the start value, lets Apply write the eased value and lets
 * Complete run the callback. User code called on the way may kill or create tweens, so Step
 * compares generations afterwards before going on with a slot. Release ends a tween and makes its
 * handles stale, and Recycle clears the record and frees the slot.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <utility>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/scene/slot_list.h"
#include "engine/scene/time.h"

namespace bw::engine {

namespace {

// Frame times are floats summed in double; a few nanoseconds short of the
// duration must not cost a whole extra frame.
constexpr double kTimeTolerance = 1e-5;

// Written so that NaN, like a negative duration, becomes 0.
float Seconds(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

Vector3 ShortestTurn(Vector3 from, Vector3 to) {
  return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y), Mathf::DeltaAngle(from.z, to.z)};
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(&scene) { scene_->AddSystem(FramePhase::Tweens, this); }

// Uses the scene, which must therefore outlive the system.
TweenSystem::~TweenSystem() { scene_->RemoveSystem(this); }

TweenSystem& TweenSystem::Main() {
  // Bound to the scene that is current at the first call, and never deleted, so its destructor
  // does not run at exit.
  static TweenSystem* system = new TweenSystem(Scene::Current());
  return *system;
}

Tween TweenSystem::Create(Kind kind, Transform* transform, Vector3 goal, float duration) {
  uint32_t slot = AcquireSlot(records_, freeSlots_);
  // A reused slot still holds the last tween's options, so they are reset here. The generation is
  // left alone, as it tells this tween from earlier users of the slot.
  Record& r = records_[slot];
  r.active = true;
  r.started = false;
  r.inCall = false;
  r.unscaled = false;
  r.relative = false;
  r.kind = kind;
  r.ease = Ease::OutQuad;
  r.rotateMode = RotateMode::Fast;
  r.pathOptions = {};
  r.bornFrame = Time::frameCount();
  r.elapsed = 0.0;
  r.delay = 0.0f;
  r.duration = Seconds(duration);
  r.transform = transform;
  r.subject = transform ? &transform->gameObject() : nullptr;
  r.goal = goal;
  r.waypoints.clear();
  return Tween(this, slot, r.generation);
}

Tween TweenSystem::Move(Transform& transform, Vector3 target, float duration) {
  return Create(Kind::Position, &transform, target, duration);
}

Tween TweenSystem::LocalMove(Transform& transform, Vector3 target, float duration) {
  return Create(Kind::LocalPosition, &transform, target, duration);
}

Tween TweenSystem::Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
  Tween tween = Create(Kind::Rotation, &transform, euler, duration);
  // Must follow Create, which resets the mode to Fast.
  records_[tween.slot_].rotateMode = mode;
  return tween;
}

Tween TweenSystem::LocalRotate(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
  Tween tween = Create(Kind::LocalRotation, &transform, euler, duration);
  records_[tween.slot_].rotateMode = mode;
  return tween;
}

Tween TweenSystem::LookAt(Transform& transform, Vector3 worldPoint, float duration) {
  return Create(Kind::LookAt, &transform, worldPoint, duration);
}

Tween TweenSystem::Scale(Transform& transform, Vector3 target, float duration) {
  return Create(Kind::Scale, &transform, target, duration);
}

Tween TweenSystem::To(std::function<float()> getter, std::function<void(float)> setter, float target,
                      float duration) {
  if (!getter || !setter) {
    Debug::LogError("Tween To: getter or setter missing");
    // The empty handle has no system, so Find gives nullptr for it.
    return {};
  }
  Tween tween = Create(Kind::Float, nullptr, {target, 0.0f, 0.0f}, duration);
  Record& r = records_[tween.slot_];
  r.getter = std::move(getter);
  r.setter = std::move(setter);
  return tween;
}

Tween TweenSystem::Fade(IColorTarget& target, float alpha, float duration) {
  Tween tween = Create(Kind::Fade, nullptr, {alpha, 0.0f, 0.0f}, duration);
  Record& r = records_[tween.slot_];
  // Only the address is kept, so the colour target must live as long as the tween.
  r.color = &target;
  // A colour target that is also a component ties the tween to its object. For others,
  // Kill(object) finds the tween only through `r.target`.
  if (auto* component = dynamic_cast<Component*>(&target)) r.subject = &component->gameObject();
  return tween;
}

Tween TweenSystem::Path(Transform& transform, std::span<const Vector3> points, float duration,
                        PathOptions options) {
  Tween tween = Create(Kind::Path, &transform, {}, duration);
  Record& r = records_[tween.slot_];
  r.pathOptions = options;
  // Copied, because the path is built only in Begin, once the start position is known.
  r.waypoints.assign(points.begin(), points.end());
  return tween;
}

TweenSystem::Record* TweenSystem::Find(const Tween& tween) {
  TweenSystem* system = tween.system_;
  if (!system || tween.slot_ >= system->records_.size()) return nullptr;
  Record& r = system->records_[tween.slot_];
  // Release raises the generation, so an old handle does not match a new tween in the same slot.
  return r.active && r.generation == tween.generation_ ? &r : nullptr;
}

int TweenSystem::Kill(const GameObject& target) {
  int killed = 0;
  for (uint32_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    // One test for both links, so a tween bound to the object twice is counted once.
    if (r.active && (r.subject == &target || r.target == &target)) {
      Release(i);
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::Kill(const Transform& transform) { return Kill(transform.gameObject()); }

int TweenSystem::KillAll() {
  int killed = 0;
  for (uint32_t i = 0; i < records_.size(); ++i)
    if (records_[i].active) {
      Release(i);
      ++killed;
    }
  return killed;
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.active; }));
}

void TweenSystem::Step() {
  const int64_t frame = Time::frameCount();
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  // Tweens created during this step first advance on the next frame.
  const std::size_t count = records_.size();
  for (uint32_t i = 0; i < count; ++i) {
    Record& r = records_[i];
    // A tween created during this step may also take a freed slot below `count`; its birth frame
    // keeps it waiting.
    if (!r.active || r.bornFrame >= frame) continue;
    const uint32_t generation = r.generation;
    r.elapsed += r.unscaled ? unscaled : scaled;
    if (r.elapsed + kTimeTolerance < r.delay) continue;
    // Getters, setters and colour targets are user code: they may kill or create tweens.
    if (!r.started) {
      Begin(i);
      if (!Alive(i, generation)) continue;
    }
    const Record& s = records_[i];
    // The tolerance can start a tween just before its delay is over, which would make this
    // negative. Time beyond the delay counts: 0.35 s elapsed with a 0.3 s delay gives 0.05.
    const double t = std::max(0.0, s.elapsed - s.delay);
    // With a duration of 0 this is true at once, so the division below never sees a zero duration.
    const bool finished = t + kTimeTolerance >= s.duration;
    Apply(i, finished ? 1.0f : EaseValue(s.ease, static_cast<float>(t / s.duration)), finished);
    // The setter may have killed the tween, and a killed tween must not complete.
    if (finished && Alive(i, generation)) Complete(i);
  }
}

bool TweenSystem::Alive(uint32_t slot, uint32_t generation) const {
  const Record& r = records_[slot];
  return r.active && r.generation == generation;
}

// Reads the start value on the tween's first step, not at creation, then works out the end and the
// difference that Apply scales.
void TweenSystem::Begin(uint32_t slot) {
  Record& r = records_[slot];
  r.started = true;
  switch (r.kind) {
    case Kind::Position:
    case Kind::Path:
      r.from = r.transform->position();
      break;
    case Kind::LocalPosition:
      r.from = r.transform->localPosition();
      break;
    case Kind::Scale:
      r.from = r.transform->localScale();
      break;
    case Kind::Rotation:
    case Kind::LookAt:
      r.from = r.transform->eulerAngles();
      break;
    case Kind::LocalRotation:
      r.from = r.transform->localEulerAngles();
      break;
    case Kind::Fade:
      r.from = {r.color->GetColor().a, 0.0f, 0.0f};
      break;
    case Kind::Float: {
      // While set, a kill leaves the record uncleared, so the getter is not destroyed while it
      // runs.
      r.inCall = true;
      const float value = r.getter();
      if (!EndCall(slot)) return;
      records_[slot].from = {value, 0.0f, 0.0f};
      break;
    }
  }
  Record& s = records_[slot];
  s.end = s.relative ? s.from + s.goal : s.goal;
  s.delta = s.end - s.from;
  switch (s.kind) {
    case Kind::Rotation:
    case Kind::LocalRotation:
      // From 350 to 10 degrees the plain difference is -340; Fast replaces it with the DeltaAngle
      // of each axis. Relative turns keep their full size. `end` stays the goal as given.
      if (!s.relative && s.rotateMode == RotateMode::Fast) s.delta = ShortestTurn(s.from, s.goal);
      break;
    case Kind::LookAt: {
      Vector3 direction = s.goal - s.transform->position();
      // A goal at the transform's own position has no direction, so the rotation stays as it is.
      // The direction is taken once here, and later movement does not change it.
      s.end = direction == Vector3::zero() ? s.from : Quaternion::LookRotation(direction).eulerAngles();
      s.delta = ShortestTurn(s.from, s.end);
      break;
    }
    case Kind::Path:
      s.path.Build(s.from, s.waypoints, s.pathOptions.type, s.pathOptions.resolution);
      break;
    default:
      break;
  }
}

void TweenSystem::Apply(uint32_t slot, float e, bool finished) {
  Record& r = records_[slot];
  // The last step uses `end` itself, so rounding in the sum cannot leave the tween beside its
  // goal. Before that, `e` may leave 0 to 1 with the Back curves and the value overshoots.
  const Vector3 value = finished ? r.end : r.from + r.delta * e;
  switch (r.kind) {
    case Kind::Position:
      r.transform->SetPosition(value);
      break;
    case Kind::LocalPosition:
      r.transform->SetLocalPosition(value);
      break;
    case Kind::Scale:
      r.transform->SetLocalScale(value);
      break;
    case Kind::Rotation:
    case Kind::LookAt:
      r.transform->SetRotation(Quaternion::Euler(value));
      break;
    case Kind::LocalRotation:
      r.transform->SetLocalRotation(Quaternion::Euler(value));
      break;
    case Kind::Fade: {
      // Read anew on each step, so red, green and blue may be changed elsewhere while the alpha
      // fades.
      Color color = r.color->GetColor();
      color.a = value.x;
      r.color->SetColor(color);
      break;
    }
    case Kind::Path: {
      // The clamp keeps overshooting curves from running past the ends of the path.
      const float distance = r.path.length() * (finished ? 1.0f : Mathf::Clamp01(e));
      r.transform->SetPosition(r.path.PositionAt(distance));
      if (r.pathOptions.orientToPath) {
        Vector3 direction = r.path.DirectionAt(distance);
        // Where the path has almost no direction, the last rotation is kept.
        if (direction.sqrMagnitude() > 1e-12f) r.transform->SetRotation(Quaternion::LookRotation(direction));
      }
      break;
    }
    case Kind::Float: {
      r.inCall = true;
      r.setter(value.x);
      EndCall(slot);
      break;
    }
  }
}

// Ends a guarded call to a getter or setter; false means the tween was killed during it and the
// slot is already free.
bool TweenSystem::EndCall(uint32_t slot) {
  Record& r = records_[slot];
  r.inCall = false;
  if (r.active) return true;
  // Killed from inside its own getter or setter: recycled only now that the call returned.
  Recycle(slot);
  return false;
}

void TweenSystem::Complete(uint32_t slot) {
  // Moved out first because Release clears the record. The callback thus runs with the tween
  // already inactive, and may start a new one in the same slot.
  std::function<void()> action = std::move(records_[slot].onComplete);
  Release(slot);
  if (action) action();
}

void TweenSystem::Release(uint32_t slot) {
  Record& r = records_[slot];
  if (!r.active) return;
  r.active = false;
  // Raised even when recycling has to wait, so handles go stale at once. 0 is skipped on
  // wrap-around, as default-constructed handles carry it.
  if (++r.generation == 0) r.generation = 1;
  if (!r.inCall) Recycle(slot);
}

void TweenSystem::Recycle(uint32_t slot) {
  Record& r = records_[slot];
  r.getter = nullptr;
  r.setter = nullptr;
  r.onComplete = nullptr;
  r.transform = nullptr;
  r.color = nullptr;
  r.subject = nullptr;
  r.target = nullptr;
  // Reached once per tween, either from Release or from EndCall; a second push would hand one slot
  // to two tweens.
  freeSlots_.push_back(slot);
}

}  // namespace bw::engine
