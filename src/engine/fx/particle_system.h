// Bursts and streams of camera-facing particles, simulated on the CPU each
// frame (after LateUpdate hooks of earlier components, on scaled or unscaled
// time) and drawn by the backend as billboards. Shapes emit along the local +y
// axis. Deactivating the object stops the system and clears its particles, so a
// pooled effect starts clean when it is played again. Its colour (for tweens
// and clips) tints every particle it draws, alive or yet to come.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/fx/particle_random.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "engine/tween/color_target.h"

namespace bw::engine {

class TemplateFields;

struct MinMax {
  float min = 0.0f;
  float max = 0.0f;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 1;
};

enum class ParticleShape : uint8_t { Sphere, Hemisphere, Cone, Box };
// Local: particles move with the object. World: they stay where they were emitted.
enum class SimulationSpace : uint8_t { Local, World };
enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  Color startColor;
  float size = 1.0f;  // now, after the size over lifetime
  Color color;        // now, after the colour over lifetime
};

class ParticleSystem : public Renderer, public IColorTarget {
 public:
  static constexpr float kGravity = 9.81f;

  struct Settings {
    float duration = 1.0f;  // one emission cycle
    bool loop = false;
    bool playOnAwake = false;
    float startDelay = 0.0f;
    MinMax startLifetime{1.0f, 1.0f};
    MinMax startSpeed{5.0f, 5.0f};
    MinMax startSize{1.0f, 1.0f};
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times kGravity, downward in world space
    int maxParticles = 100;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.0f;  // sphere, hemisphere and cone base
    float angle = 25.0f;  // cone half angle in degrees
    Vector3 boxSize = Vector3::one();
    std::vector<Color> colorOverLifetime;  // evenly spaced from birth to death; empty: white
    float sizeAtBirth = 1.0f;              // size multipliers, linear over the lifetime
    float sizeAtDeath = 1.0f;
    uint32_t seed = 0;  // 0: a different sequence per system
  };

  ParticleSystem();

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // Starts emitting from the beginning of a cycle unless already emitting;
  // particles still alive from an earlier run stay. withChildren: also the
  // particle systems of every descendant.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits count particles at once, playing or not.
  void Emit(int count);

  // Emitting, or finished emitting on its own with particles still alive.
  // False right after Stop.
  bool isPlaying() const { return emitting_ || (playing_ && !particles_.empty()); }
  bool isEmitting() const { return emitting_; }
  // Emitting or with particles alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }

  Color GetColor() const override { return tint_; }
  void SetColor(Color color) override { tint_ = color; }

  void Submit(RenderList& list) const override;
  // Template fields: the Settings names ("duration", "loop", "startLifetime" as a
  // number or [min, max], "bursts": [{"time", "count"}], "shape": "cone", ...).
  void Load(const TemplateFields& fields);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Simulate(float deltaTime);
  void Age(float deltaTime);
  void RunEmission(float deltaTime);
  void Spawn(int count);
  template <typename Action>
  void ForEachInTree(bool withChildren, Action action);

  Settings settings_;
  std::vector<Particle> particles_;
  ParticleRandom random_;
  bool playing_ = false;
  bool emitting_ = false;
  bool cycleStart_ = false;  // bursts at the cycle's current time still to fire
  float delayLeft_ = 0.0f;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
  Color tint_ = Color::white();
};

}  // namespace bw::engine
