/*
 * Spawns, ages and draws particles held in one unordered vector. Each LateUpdate ages the living
 * ones first and emits afterwards, so a new particle is first drawn at age zero. Play and Stop
 * only switch the emission state, while ageing goes on regardless, which lets the last particles
 * die out naturally. Local particles are stored in object space and transformed at each Submit;
 * world particles are transformed once, in Spawn.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/render_list.h"
#include "engine/render/world_matrix.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace bw::engine {

namespace {

// A cycle shorter than this would spin the emission loop for nothing.
constexpr float kMinDuration = 0.01f;
// Cycles beyond this many in one frame emit nothing (a frame many seconds long).
constexpr int kMaxCyclesPerStep = 64;
// Keeps age / lifetime from dividing by zero.
constexpr float kMinLifetime = 1e-4f;

// The multiplier is odd, so seeds repeat only after the counter wraps. A system's seed depends on
// how many were constructed before it.
uint32_t NextSeed() {
  static uint32_t count = 0;
  return 0x2545F491u + 0x9E3779B9u * ++count;
}

// A fixed value draws no random number, so turning it into a range shifts all later draws of a
// seeded system.
float Pick(const MinMax& range, ParticleRandom& random) {
  return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

// With three keys and t 0.75, at is 1.5: halfway between the second and third. The early return
// for t >= 1 keeps i + 1 inside the list.
Color Gradient(const std::vector<Color>& keys, float t) {
  if (keys.empty()) return Color::white();
  if (keys.size() == 1 || t <= 0.0f) return keys.front();
  if (t >= 1.0f) return keys.back();
  float at = t * static_cast<float>(keys.size() - 1);
  auto i = static_cast<size_t>(at);
  return Color::Lerp(keys[i], keys[i + 1], at - static_cast<float>(i));
}

// A uniform height with a uniform angle covers the sphere evenly. The max guards the root against
// a slightly negative rounding result.
Vector3 RandomDirection(ParticleRandom& random) {
  float y = random.Range(-1.0f, 1.0f);
  float phi = random.Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {r * std::cos(phi), y, r * std::sin(phi)};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

// Acts on this system, then depth-first on those of the descendants. Other particle systems on the
// same object are not visited.
template <typename Action>
void ParticleSystem::ForEachInTree(bool withChildren, Action action) {
  action(*this);
  if (!withChildren) return;
  auto visit = [&](auto& self, const Transform& node) -> void {
    for (Transform* child : node.children()) {
      for (const auto& c : child->gameObject().components())
        if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && !c->destroyed()) action(*ps);
      self(self, *child);
    }
  };
  visit(visit, transform());
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) {
    if (ps.emitting_) return;
    // A fixed seed restarts the sequence, so each run draws the same numbers; with 0 the sequence
    // simply continues.
    if (ps.settings_.seed != 0) ps.random_.Seed(ps.settings_.seed);
    ps.playing_ = ps.emitting_ = ps.cycleStart_ = true;
    ps.delayLeft_ = std::max(0.0f, ps.settings_.startDelay);
    ps.cycleTime_ = 0.0f;
    ps.rateCarry_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEachInTree(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing_ = ps.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (settings_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false, StopBehavior::StopEmittingAndClear);
  Renderer::OnDisable();
}

void ParticleSystem::LateUpdate() {
  Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
  deltaTime = std::max(0.0f, deltaTime);
  Age(deltaTime);
  if (emitting_) RunEmission(deltaTime);
}

void ParticleSystem::Age(float dt) {
  Vector3 gravity{0.0f, -kGravity * settings_.gravityModifier, 0.0f};
  // Turns world-down into the object's frame, so local particles still fall downward when the
  // object is tilted.
  if (settings_.simulationSpace == SimulationSpace::Local)
    gravity = Quaternion::Inverse(transform().rotation()) * gravity;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is aged in the next
      // pass. Particle order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    // Computed from the birth values each time, so the multipliers do not pile up from frame to
    // frame.
    p.size = p.startSize * Mathf::LerpUnclamped(settings_.sizeAtBirth, settings_.sizeAtDeath, t);
    p.color = p.startColor * Gradient(settings_.colorOverLifetime, t);
    ++i;
  }
}

void ParticleSystem::RunEmission(float dt) {
  if (delayLeft_ > 0.0f) {
    if (dt < delayLeft_) {
      delayLeft_ -= dt;
      return;
    }
    // Only the time left after the delay emits: a step of 0.05 with 0.02 of delay left gives 0.03.
    dt -= delayLeft_;
    delayLeft_ = 0.0f;
  }
  const float duration = std::max(settings_.duration, kMinDuration);
  // Splits the step at cycle ends. A looping system at 0.9 of a 1 second cycle with a step of 0.3
  // covers 0.9 to 1.0, then 0 to 0.2.
  for (int cycles = 0;;) {
    const float from = cycleTime_, to = std::min(cycleTime_ + dt, duration);
    // The interval excludes its start, so a burst on the seam of two steps fires once; cycleStart_
    // lets a burst at time 0 fire as well.
    for (const ParticleBurst& b : settings_.bursts)
      if ((b.time > from || (cycleStart_ && b.time == from)) && b.time <= to) Spawn(b.count);
    cycleStart_ = false;
    // At 10 per second, a step of 0.25 owes 2.5: two spawn and 0.5 carries over, so the next such
    // step spawns three.
    rateCarry_ += std::max(0.0f, settings_.rateOverTime) * (to - from);
    float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    // Capped while still a float, since a huge value would not fit an int.
    Spawn(static_cast<int>(std::min(whole, static_cast<float>(settings_.maxParticles))));
    dt -= to - from;
    cycleTime_ = to;
    if (cycleTime_ < duration) return;
    if (!settings_.loop) {
      // playing_ stays set, so isPlaying() holds until the last particle dies.
      emitting_ = false;
      return;
    }
    cycleTime_ = 0.0f;
    cycleStart_ = true;
    // When the step ends exactly on the seam, cycleStart_ stays set and the opening bursts fire in
    // the next step.
    if (dt <= 0.0f || ++cycles >= kMaxCyclesPerStep) return;
  }
}

void ParticleSystem::Spawn(int count) {
  const auto capacity = static_cast<size_t>(std::max(0, settings_.maxParticles));
  // Negative when maxParticles was lowered below the living count; nothing spawns until enough
  // have died.
  count = std::min(count, static_cast<int>(capacity) - particleCount());
  if (count <= 0) return;
  if (particles_.capacity() < capacity) particles_.reserve(capacity);
  const bool world = settings_.simulationSpace == SimulationSpace::World;
  const Matrix4x4 toWorld = world ? LocalToWorldMatrix(transform()) : Matrix4x4::identity();
  const Settings& s = settings_;
  for (int i = 0; i < count; ++i) {
    Vector3 position, direction = Vector3::up();
    switch (s.shape) {
      case ParticleShape::Sphere:
      case ParticleShape::Hemisphere:
        direction = RandomDirection(random_);
        if (s.shape == ParticleShape::Hemisphere) direction.y = std::fabs(direction.y);
        // A uniform distance crowds particles towards the centre.
        position = direction * (s.radius * random_.Value());
        break;
      case ParticleShape::Cone: {
        float phi = random_.Range(0.0f, 2.0f * Mathf::PI);
        float share = std::sqrt(random_.Value());  // uniform over the base disc
        // The same share sets place and tilt: the centre shoots straight up and the rim leans by
        // the full angle.
        float theta = s.angle * Mathf::Deg2Rad * share;
        position = {s.radius * share * std::cos(phi), 0.0f, s.radius * share * std::sin(phi)};
        direction = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        break;
      }
      case ParticleShape::Box:
        position = Vector3::Scale(s.boxSize,
                                  {random_.Value() - 0.5f, random_.Value() - 0.5f, random_.Value() - 0.5f});
        break;
    }
    if (world) {
      position = toWorld.MultiplyPoint3x4(position);
      // Normalized so that the object's scale does not change the speed.
      direction = toWorld.MultiplyVector(direction).normalized();
    }
    Particle p;
    p.position = position;
    p.velocity = direction * Pick(s.startSpeed, random_);
    p.lifetime = std::max(kMinLifetime, Pick(s.startLifetime, random_));
    p.startSize = Pick(s.startSize, random_);
    p.startColor = s.startColor;
    // Age has already run this frame, so the drawn size and colour must be set here.
    p.size = p.startSize * s.sizeAtBirth;
    p.color = p.startColor * Gradient(s.colorOverLifetime, 0.0f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Submit(RenderList& list) const {
  if (particles_.empty()) return;
  const bool local = settings_.simulationSpace == SimulationSpace::Local;
  const Matrix4x4 toWorld = local ? LocalToWorldMatrix(transform()) : Matrix4x4::identity();
  // Billboards take one scale, read from the x axis; y and z scale affect positions only.
  const float scale = local ? toWorld.GetColumn3(0).magnitude() : 1.0f;
  for (const Particle& p : particles_)
    list.AddBillboard(
        {local ? toWorld.MultiplyPoint3x4(p.position) : p.position, p.size * scale, p.color * tint_});
}

}  // namespace bw::engine
