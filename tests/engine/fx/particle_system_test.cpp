/*
 * Steps a scene in fixed frames and checks what a ParticleSystem has emitted, moved and drawn by
 * then. A case changes the settings, calls Play and lets frames pass; the particle list, the
 * playing flags or the render list are then compared with values worked out by hand. The shared
 * helper switches the rate off and gives particles ten seconds to live, so its systems' counts
 * equal what was emitted unless a test shortens the lifetime. Time scale is global and is put back
 * after a test. The last test takes the settings from a JSON template instead.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/fx/fx_components.h"
#include "engine/log/debug.h"
#include "engine/render/render_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/template/object_template.h"

namespace bw::engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public testing::Test {
 protected:
  void TearDown() override { Time::SetTimeScale(1.0f); }

  // A system that shoots straight up and emits only what a case asks for.
  ParticleSystem* Effect(const char* name = "fx") {
    GameObject* go = scene.CreateGameObject(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ParticleSystem::Settings& s = ps->settings();
    s.rateOverTime = 0;
    s.angle = 0;
    s.radius = 0;
    s.startLifetime = {10, 10};
    s.maxParticles = 1000;
    return ps;
  }
  void Run(float seconds) {
    // Rounding keeps the frame count right where the float quotient falls just short: 0.95 s gives
    // 57 frames, where cutting off could give 56.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.RunFrame(kFrame);
  }

  Scene scene;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTheirSchedule) {
  struct Case {
    const char* what;
    bool loop;
    float duration;
    float rate;
    std::vector<ParticleBurst> bursts;
    float seconds;
    int count;
  };
  // The looping row starts cycles at 0, 0.5 and 1.0 within 1.2 s, so 3 * 3 = 9. A rate of 30 over
  // 0.95 s comes to 28.5, of which 28 whole particles are out. In the last row emission stops
  // after 1 s of the 3, at 30.5, so 30.
  const Case cases[] = {
      {"the first burst only", false, 1, 0, {{0, 10}, {0.5f, 5}}, 0.25f, 10},
      {"both bursts", false, 1, 0, {{0, 10}, {0.5f, 5}}, 2, 15},
      {"a looping burst once per cycle", true, 0.5f, 0, {{0, 3}}, 1.2f, 9},
      {"a rate, fractions carried over", true, 1, 30, {}, 0.95f, 28},
      {"a rate ends with its single cycle", false, 1, 30.5f, {}, 3, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = Effect();
    ps->settings().loop = c.loop;
    ps->settings().duration = c.duration;
    ps->settings().rateOverTime = c.rate;
    ps->settings().bursts = c.bursts;
    ps->Play();
    Run(c.seconds);
    EXPECT_EQ(ps->particleCount(), c.count);
    GameObject::DestroyImmediate(&ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, PlayingLastsWhileParticlesLive) {
  ParticleSystem* ps = Effect();
  // The checks fall at 0.5, 1.2 and 1.6 s. The default duration, which the helper leaves alone,
  // has to end between the first two, and the particles of the burst die at 1.5, between the last
  // two.
  ps->settings().startLifetime = {1.5f, 1.5f};
  ps->settings().bursts = {{0, 4}};
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  Run(0.5f);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  Run(0.7f);
  EXPECT_FALSE(ps->isEmitting());  // its one cycle is over
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 4);
  Run(0.4f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  // A second Play starts a new cycle with its burst.
  ps->Play();
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndMayClear) {
  ParticleSystem* ps = Effect();
  ps->settings().loop = true;
  ps->settings().rateOverTime = 60;
  ps->Play();
  Run(0.5f);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 20);
  ps->Stop();
  // After Stop the system counts as not playing at once, though its particles live on; when a
  // cycle runs out by itself it plays until the last one is gone.
  EXPECT_FALSE(ps->isPlaying());
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), alive);  // they live out their lifetime
  ps->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivatedEffectComesBackFromThePoolClean) {
  ParticleSystem* ps = Effect();
  ps->settings().bursts = {{0, 8}};
  ps->settings().playOnAwake = true;
  ps->gameObject().SetActive(false);  // in the pool
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    ps->gameObject().SetActive(true);  // plays on awake, from the start of a cycle
    Run(0.1f);
    EXPECT_EQ(ps->particleCount(), 8);
    ps->gameObject().SetActive(false);
    // Clearing on deactivation keeps the second use at 8 instead of 16, as the particles have ten
    // seconds to live and would still be there.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
  }
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  ParticleSystem* parent = Effect("parent");
  GameObject* child = scene.CreateGameObject("child", &parent->transform());
  auto* inner = child->AddComponent<ParticleSystem>();
  inner->settings().rateOverTime = 0;
  inner->settings().bursts = {{0, 2}};
  // The argument decides whether children are included; without it they are, as the second Play
  // shows.
  parent->Play(false);
  Run(0.1f);
  EXPECT_FALSE(inner->isPlaying());
  parent->Play();
  Run(0.1f);
  EXPECT_EQ(inner->particleCount(), 2);
  parent->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(inner->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndChangeOverTheirLife) {
  ParticleSystem* ps = Effect();
  ParticleSystem::Settings& s = ps->settings();
  s.startSpeed = {10, 10};
  s.gravityModifier = 1;
  s.startLifetime = {2, 2};
  s.startSize = {2, 2};
  s.sizeAtBirth = 1;
  s.sizeAtDeath = 0;
  s.startColor = {1, 1, 1, 1};
  s.colorOverLifetime = {{1, 1, 1, 1}, {1, 0, 0, 0}};
  s.simulationSpace = SimulationSpace::World;
  s.bursts = {{0, 1}};
  ps->transform().SetPosition({3, 1, 0});
  ps->Play();
  // A frame of zero length emits the burst at time 0 without moving it, so the position can be
  // compared exactly.
  scene.RunFrame(0.0f);  // born at the emitter
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_EQ(ps->particles()[0].position, Vector3(3, 1, 0));
  Run(1.0f);
  const Particle& p = ps->particles()[0];
  // Up at 10 units/s against gravity: 10 t - g t² / 2 above the emitter, within a frame's step.
  EXPECT_NEAR(p.position.y, 1 + 10 - ParticleSystem::kGravity / 2, 0.1f);
  EXPECT_NEAR(p.position.x, 3, 1e-4f);
  // Velocity gains the same total from gravity whatever the step, so it needs little tolerance
  // after 1 s, while the position depends on the step size and gets more.
  EXPECT_NEAR(p.velocity.y, 10 - ParticleSystem::kGravity, 1e-3f);
  // Halfway through a life of 2 s the size factor is 0.5, so 2 * 0.5 = 1. Green and alpha likewise
  // stand midway between 1 and 0.
  EXPECT_NEAR(p.size, 1.0f, 1e-3f);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndDrawTinted) {
  ParticleSystem* ps = Effect();
  ps->settings().startSpeed = {0, 0};
  ps->settings().startColor = {1, 0.5f, 0.5f, 1};
  ps->settings().bursts = {{0, 3}};
  ps->Play();
  scene.RunFrame(kFrame);
  // The particles were born before these changes, yet all three show in the drawing: the new
  // position, size 1 * 2, and alpha 1 * 0.5.
  ps->transform().SetPosition({0, 5, 0});
  ps->transform().SetLocalScale({2, 2, 2});
  ps->SetColor({1, 1, 1, 0.5f});  // a fade tints what is alive already
  RenderList list;
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].kind, RenderItemKind::Billboards);
  ASSERT_EQ(list.billboards().size(), 3u);
  for (const Billboard& b : list.billboards()) {
    EXPECT_EQ(b.position, Vector3(0, 5, 0));
    EXPECT_FLOAT_EQ(b.size, 2.0f);
    EXPECT_EQ(b.color, Color(1, 0.5f, 0.5f, 0.5f));
  }
}

TEST_F(ParticleSystemTest, DelayAndTimeScale) {
  ParticleSystem* delayed = Effect("delayed");
  delayed->settings().startDelay = 0.5f;
  delayed->settings().bursts = {{0, 1}};
  delayed->Play();
  Run(0.4f);
  EXPECT_EQ(delayed->particleCount(), 0);
  Run(0.2f);
  EXPECT_EQ(delayed->particleCount(), 1);

  Time::SetTimeScale(0);
  ParticleSystem* scaled = Effect("scaled");
  ParticleSystem* unscaled = Effect("unscaled");
  unscaled->settings().useUnscaledTime = true;
  for (ParticleSystem* ps : {scaled, unscaled}) {
    ps->settings().bursts = {{0.2f, 1}};
    ps->Play();
  }
  // With a time scale of 0 the first system never reaches its burst at 0.2 s; the second counts
  // unscaled frame time and does.
  Run(0.5f);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_EQ(unscaled->particleCount(), 1);
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
  // Makes a fresh system per call and adds position and velocity into one value per particle, so a
  // different random start place or speed shows up in the comparison.
  auto starts = [&](uint32_t seed) {
    ParticleSystem* ps = Effect();
    ps->settings().seed = seed;
    ps->settings().shape = ParticleShape::Sphere;
    ps->settings().radius = 1;
    ps->settings().startSpeed = {1, 4};
    ps->settings().bursts = {{0, 6}};
    ps->Play();
    scene.RunFrame(0.0f);
    std::vector<Vector3> out;
    for (const Particle& p : ps->particles()) out.push_back(p.position + p.velocity);
    GameObject::DestroyImmediate(&ps->gameObject());
    return out;
  };
  EXPECT_EQ(starts(42).size(), 6u);
  EXPECT_EQ(starts(42), starts(42));
  EXPECT_NE(starts(42), starts(43));
  // Seed 0 stands for no fixed seed, so two systems with it must not repeat each other.
  EXPECT_NE(starts(0), starts(0));  // unseeded systems differ
}

TEST(ParticleSystemTemplateTest, TemplatesCarryTheSettingsAndReportBadFields) {
  RegisterFxComponents();
  Debug::ClearEntries();
  auto t = ObjectTemplate::Parse(R"json({"name": "smokeFX", "components": [{"type": "ParticleSystem",
      "duration": 2, "loop": true, "startLifetime": [0.5, 1.5], "startSpeed": 3, "gravityModifier": 0.5,
      "bursts": [{"time": 0, "count": 12}, {"time": "soon", "count": 1}], "shape": "donut",
      "simulationSpace": "world", "colorOverLifetime": ["#FFFFFF", "#FF000000", "red"],
      "sizeAtDeath": 0, "useUnscaledTime": true}]})json",
                                 "Prefab/Test/smokeFX");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  auto* ps = go->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  const ParticleSystem::Settings& s = ps->settings();
  EXPECT_FLOAT_EQ(s.duration, 2);
  EXPECT_TRUE(s.loop);
  EXPECT_FLOAT_EQ(s.startLifetime.min, 0.5f);
  EXPECT_FLOAT_EQ(s.startLifetime.max, 1.5f);
  EXPECT_FLOAT_EQ(s.startSpeed.min, 3);
  EXPECT_FLOAT_EQ(s.startSpeed.max, 3);
  EXPECT_FLOAT_EQ(s.gravityModifier, 0.5f);
  // The entry with "soon" for a time is dropped and the good one kept, as happens to "red" among
  // the colours; the unknown shape ends up as Cone.
  ASSERT_EQ(s.bursts.size(), 1u);
  EXPECT_EQ(s.bursts[0].count, 12);
  EXPECT_EQ(s.shape, ParticleShape::Cone);
  EXPECT_EQ(s.simulationSpace, SimulationSpace::World);
  ASSERT_EQ(s.colorOverLifetime.size(), 2u);
  // The last two hex digits are alpha: FF 00 00 with 00 is red, fully transparent.
  EXPECT_EQ(s.colorOverLifetime[1], Color(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(s.sizeAtDeath, 0);
  EXPECT_TRUE(s.useUnscaledTime);
  const std::string where = "Prefab/Test/smokeFX: field ";
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning,
                              where + "\"bursts\" of ParticleSystem has an entry without a time and a whole "
                                      "count, dropped"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, where + "\"shape\" of ParticleSystem names no known value"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, where +
                                                     "\"colorOverLifetime\" of ParticleSystem has a colour "
                                                     "that is no \"#RRGGBB[AA]\", dropped"));
  GameObject::DestroyImmediate(go);
}

}  // namespace
}  // namespace bw::engine
