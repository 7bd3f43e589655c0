// The render settings in force and the component that brings its own: the
// defaults, the template fields and their refusals, and who wins as
// environments are enabled, disabled and destroyed.
#include "engine/render/render_environment.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/debug.h"
#include "engine/render/render_components.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/template/object_template.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

// The source name handed to ObjectTemplate::Parse. The messages in the table of bad fields spell
// it out as their prefix, so the two have to change together.
constexpr const char* kSource = "Prefab/Test/Light";

class RenderEnvironmentTest : public testing::Test {
 protected:
  void SetUp() override {
    // The log and the settings in force are static, so what one test leaves there would reach the
    // next; both are put back before the test body runs.
    Debug::ClearEntries();
    RenderSettings::ResetCurrent();
    RegisterRenderComponents();
  }

  // An object with one RenderEnvironment of these fields (a JSON object's inside).
  GameObject* Instance(const std::string& fields, bool active = true) {
    // The comma before the fields is left out when there are none, as a trailing one would make
    // the object invalid JSON.
    std::string json = R"({"name": "Light", "active": )" + std::string(active ? "true" : "false") +
                       R"(, "components": [{"type": "RenderEnvironment")" + (fields.empty() ? "" : ", ") +
                       fields + "}]}";
    auto tpl = ObjectTemplate::Parse(json, kSource);
    EXPECT_TRUE(tpl) << json;
    // A text that does not parse fails the expectation without ending the test, since gtest's
    // ASSERT macros need a void function; the caller then gets null.
    return tpl ? Instantiate(*tpl, &holder_->transform()) : nullptr;
  }

  RenderSettings Dusk() const {
    RenderSettings s;
    // Unit length from the start, because SetCurrent normalises and the tests compare what is in
    // force with this very value.
    s.towardSun = Vector3{1, 1, 0}.normalized();
    s.sun = {0.8f, 0.4f, 0.2f};
    s.sky = {0.5f, 0.4f, 0.6f};
    s.ground = {0.4f, 0.3f, 0.3f};
    s.shadowStrength = 0.3f;
    return s;
  }

  Scene scene_;
  // Has to stay below scene_: members are initialised in declaration order, and this initialiser
  // already creates an object in the scene.
  GameObject* holder_ = scene_.CreateGameObject("holder");
};

TEST_F(RenderEnvironmentTest, TheDefaultsLightFromHighUpAndResetBringsThemBack) {
  const RenderSettings& d = RenderSettings::Current();
  EXPECT_EQ(d, RenderSettings{});
  EXPECT_NEAR(d.towardSun.magnitude(), 1.0f, 1e-6f);
  EXPECT_GT(d.towardSun.y, 0.8f) << "a high sun";
  EXPECT_FLOAT_EQ(d.shadowStrength, 0.6f);
  // Sky plus sun on a flat top is about white: the colours of things read as they are.
  EXPECT_NEAR(d.sky.r + d.sun.r * d.towardSun.y, 1.0f, 0.1f);
  // On a face with normal (0, 1, 0) the cosine to a unit sun direction is its y, which is why the
  // sun's channel is scaled by it.
  EXPECT_NEAR(d.sky.b + d.sun.b * d.towardSun.y, 1.0f, 0.1f);

  RenderSettings::SetCurrent(Dusk());
  EXPECT_EQ(RenderSettings::Current(), Dusk());
  RenderSettings::ResetCurrent();
  EXPECT_EQ(RenderSettings::Current(), RenderSettings{});
}

TEST_F(RenderEnvironmentTest, SetCurrentNormalisesTheSunAndRefusesOneBelowTheHorizon) {
  RenderSettings s = Dusk();
  // Four units straight up, so normalising divides by 4 and gives (0, 1, 0); the refused
  // directions below must leave that in force.
  s.towardSun = {0, 4, 0};
  RenderSettings::SetCurrent(s);
  EXPECT_EQ(RenderSettings::Current().towardSun, Vector3(0, 1, 0));
  // No direction, one exactly on the horizon and one below it: y = 0 is refused just like y = -1.
  for (Vector3 bad : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.2f, -1, 0}}) {
    RenderSettings below = Dusk();
    below.towardSun = bad;
    RenderSettings::SetCurrent(below);
    EXPECT_EQ(RenderSettings::Current().towardSun, Vector3(0, 1, 0));
  }
  for (const char* bad : {"(0, 0, 0)", "(1, 0, 0)", "(0.2, -1, 0)"})
    bw::test::ExpectError(std::string("RenderSettings: sun direction ") + bad +
                          " is not above the horizon; keeping the current light");
}

TEST_F(RenderEnvironmentTest, ATemplateCarriesEveryFieldAndEnablingPutsThemInForce) {
  // Both colour notations at once: in "#CC6633" green is 0x66, 102 / 255 = 0.4, while an array
  // holds the channels themselves.
  GameObject* go = Instance(R"("towardSun": [2, 2, 0], "sun": "#CC6633", "sky": [0.5, 0.4, 0.6],
                               "ground": "#664D4D", "shadowStrength": 0.3)",
                            false);
  ASSERT_TRUE(go);
  auto* env = go->GetComponent<RenderEnvironment>();
  ASSERT_TRUE(env);
  // Read while the object is still inactive: instantiating stores the fields, and activation later
  // puts them in force.
  const RenderSettings& s = env->settings();
  // [2, 2, 0] is 2.828 long, so x and y become 2 / 2.828 = 0.7071.
  EXPECT_NEAR(s.towardSun.x, 0.70710678f, 1e-6f);
  EXPECT_NEAR(s.towardSun.y, 0.70710678f, 1e-6f);
  EXPECT_NEAR(s.sun.g, 0.4f, 1e-6f);
  EXPECT_EQ(s.sky, Color(0.5f, 0.4f, 0.6f));
  EXPECT_NEAR(s.ground.r, 0.4f, 1e-6f);
  EXPECT_FLOAT_EQ(s.shadowStrength, 0.3f);
  EXPECT_EQ(RenderSettings::Current(), RenderSettings{}) << "an inactive environment changes nothing";

  go->SetActive(true);
  EXPECT_EQ(RenderSettings::Current(), s);
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(RenderEnvironmentTest, MissingFieldsKeepTheDefaults) {
  GameObject* go = Instance(R"("sun": "#FF0000")");
  RenderSettings expected;
  expected.sun = Color::red();
  EXPECT_EQ(go->GetComponent<RenderEnvironment>()->settings(), expected);
  EXPECT_EQ(RenderSettings::Current(), expected);
}

TEST_F(RenderEnvironmentTest, ABadFieldIsLoggedAndKeepsItsDefault) {
  struct Case {
    const char* fields;
    LogLevel level;
    const char* log;
  };
  // A value that cannot be read as its field's type gives a Warning; one that can, but lies
  // outside the allowed range, gives an Error.
  const Case cases[] = {
      {R"("towardSun": [0, -1, 0])", LogLevel::Error,
       "Prefab/Test/Light: RenderEnvironment towardSun is not above the horizon; keeping the default"},
      {R"("towardSun": [0, 0, 0])", LogLevel::Error,
       "Prefab/Test/Light: RenderEnvironment towardSun is not above the horizon; keeping the default"},
      {R"("towardSun": "up")", LogLevel::Warning,
       "Prefab/Test/Light: field \"towardSun\" of RenderEnvironment is not [x, y, z]"},
      {R"("sun": [1.5, 0.5, 0.5])", LogLevel::Error,
       "Prefab/Test/Light: RenderEnvironment sun has a channel outside 0..1; keeping the default"},
      {R"("sky": [0.5, -0.1, 0.5])", LogLevel::Error,
       "Prefab/Test/Light: RenderEnvironment sky has a channel outside 0..1; keeping the default"},
      {R"("ground": "dark")", LogLevel::Warning,
       "Prefab/Test/Light: field \"ground\" of RenderEnvironment is not a colour"},
      {R"("shadowStrength": 1.5)", LogLevel::Error,
       "Prefab/Test/Light: RenderEnvironment shadowStrength is outside 0..1; keeping the default"},
      {R"("shadowStrength": -0.5)", LogLevel::Error,
       "Prefab/Test/Light: RenderEnvironment shadowStrength is outside 0..1; keeping the default"},
      {R"("shadowStrength": "strong")", LogLevel::Warning,
       "Prefab/Test/Light: field \"shadowStrength\" of RenderEnvironment is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Two pairs of cases expect the same text, so with older entries kept the second of a pair
    // would pass without logging anything.
    Debug::ClearEntries();
    GameObject* go = Instance(c.fields);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetComponent<RenderEnvironment>()->settings(), RenderSettings{});
    EXPECT_EQ(RenderSettings::Current(), RenderSettings{});
    EXPECT_TRUE(Debug::Contains(c.level, c.log));
    if (c.level == LogLevel::Error) bw::test::ExpectError(c.log);
    GameObject::DestroyImmediate(go);
  }
}

TEST_F(RenderEnvironmentTest, TheLastEnabledWinsAndOnlyTheOneInForceRestoresTheDefaults) {
  GameObject* first = Instance(R"("sun": "#FF0000")");
  // Inactive at first, because an active one would take over from first as soon as it is
  // instantiated.
  GameObject* second = Instance(R"("sun": "#00FF00")", false);
  auto* a = first->GetComponent<RenderEnvironment>();
  auto* b = second->GetComponent<RenderEnvironment>();
  EXPECT_EQ(RenderSettings::Current(), a->settings());

  // A factory switch: the next one shows, then the last one goes. A change to
  // the one in force shows at once; one to another, active or not, does not.
  second->SetActive(true);
  EXPECT_EQ(RenderSettings::Current(), b->settings());
  RenderSettings dusk = Dusk();
  // The change is stored in a but stays out of sight, since b was enabled later and is in force.
  a->SetSettings(dusk);
  EXPECT_EQ(RenderSettings::Current(), b->settings()) << "an active environment not in force took over";
  // If disabling reset the light unconditionally, this step would wipe out b's settings in the
  // middle of the switch.
  first->SetActive(false);
  EXPECT_EQ(RenderSettings::Current(), b->settings()) << "a disabled environment not in force leaves it";
  b->SetSettings(dusk);
  EXPECT_EQ(RenderSettings::Current(), dusk);

  // With first already inactive no other environment is enabled, so the defaults return.
  b->SetEnabled(false);
  EXPECT_EQ(RenderSettings::Current(), RenderSettings{});
  // Enabling again brings back the settings given by SetSettings, not the green sun of the
  // template.
  b->SetEnabled(true);
  EXPECT_EQ(RenderSettings::Current(), dusk);
  GameObject::DestroyImmediate(second);
  EXPECT_EQ(RenderSettings::Current(), RenderSettings{}) << "destroying the one in force";
}

}  // namespace
}  // namespace bw::engine
