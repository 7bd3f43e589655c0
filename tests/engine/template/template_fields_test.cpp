/*
 * Checks how components read their fields from a template: by typed getters, by references to
 * other nodes and by raw JSON access. The components here and in the probe header copy what they
 * are given into members, so a test spawns a template and then compares those members. A missing
 * field gives the fallback silently, while a field of the wrong kind gives it with a warning.
 * References are resolved against the node that owns the component, once the whole tree exists.
 */
#include "engine/template/template_fields.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/template/object_template.h"
#include "engine/template/template_json.h"
#include "probe_components.h"

using namespace bw::engine;
using bw::test::Linker;
using bw::test::Probe;

namespace {

// Reads every kind of field, keeping the fallback it was given where a field is missing.
struct AllKinds : Component {
  // The starting values differ from the fallbacks in Load, such as 0 against -1 and false against
  // true, so a test can tell a fallback from a Load that never ran.
  float f = 0;
  double d = 0;
  int32_t i = 0;
  bool b = false;
  std::string s;
  Vector2 v2;
  Vector3 v3;
  Color c;
  std::vector<std::string> names;
  std::vector<float> weights;
  bool hasF = false;

  void Load(const TemplateFields& fields) {
    hasF = fields.Has("f");
    f = fields.GetFloat("f", -1.0f);
    d = fields.GetDouble("d", -1.0);
    i = fields.GetInt("i", -1);
    b = fields.GetBool("b", true);
    s = fields.GetString("s", "fallback");
    v2 = fields.GetVector2("v2", {-1, -1});
    v3 = fields.GetVector3("v3", {-1, -1, -1});
    c = fields.GetColor("c", Color::red());
    // The list getters take no fallback; a missing or bad list comes back empty.
    names = fields.GetStringList("names");
    weights = fields.GetFloatList("weights");
  }
};

// Keeps a nested table that only raw access can read.
struct Curve : Component {
  std::vector<std::pair<float, float>> keys;
  void Load(const TemplateFields& fields) {
    const nlohmann::json* table = RawField(fields, "keys");
    // A missing or differently shaped table leaves the keys empty without a warning, as raw access
    // bypasses the typed checks.
    if (!table || !table->is_object()) return;
    // JSON keys are text, so the time has to be parsed from it, and entries whose value is not a
    // number are skipped. Entries arrive in the text order of their keys, "0" before "0.5", and
    // the expected list in the last test relies on that.
    for (auto& [time, value] : table->items())
      if (value.is_number()) keys.emplace_back(std::stof(time), value.get<float>());
  }
};

class TemplateFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bw::test::RegisterProbes();
    ComponentRegistry::Register<AllKinds>("AllKinds");
    ComponentRegistry::Register<Curve>("Curve");
    // Cleared last, so that tests expecting an empty log see only what their own template causes.
    Debug::ClearEntries();
  }

  // Writes the file and loads it back by the same path without the extension, so the text goes
  // through the same loading as a real resource.
  GameObject* Spawn(std::string_view path, std::string_view json) {
    root.Write(std::string(path) + ".json", json);
    auto t = Resources::Load<ObjectTemplate>(path);
    return t ? Instantiate(*t) : nullptr;
  }

  bw::test::TempResourceRoot root;
};

}  // namespace

TEST_F(TemplateFieldsTest, TypedGettersReadTheirKinds) {
  GameObject* go = Spawn("Prefab/Kinds", R"({"components": [{"type": "AllKinds",
    "f": 1.5, "d": 0.1, "i": -7, "b": false, "s": "belt", "v2": [3, 4], "v3": [1, 2, 3],
    "c": "#FF800080", "names": ["a", "b"], "weights": [0.5, 2]}]})");
  ASSERT_NE(go, nullptr);
  auto* k = go->GetComponent<AllKinds>();
  EXPECT_TRUE(k->hasF);
  EXPECT_FLOAT_EQ(k->f, 1.5f);
  EXPECT_DOUBLE_EQ(k->d, 0.1);
  EXPECT_EQ(k->i, -7);
  EXPECT_FALSE(k->b);
  EXPECT_EQ(k->s, "belt");
  EXPECT_EQ(k->v2, Vector2(3, 4));
  EXPECT_EQ(k->v3, Vector3(1, 2, 3));
  // The colour text holds two hex digits per channel with alpha last: 80 is 128, so green and
  // alpha are both 128 / 255.
  EXPECT_NEAR(k->c.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(k->c.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(k->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(k->weights, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(TemplateFieldsTest, ColourAlsoReadsChannelLists) {
  GameObject* go = Spawn("Prefab/Tint", R"({"components": [{"type": "AllKinds", "c": [0.25, 0.5, 1]}]})");
  // A list of three channels leaves alpha at 1.
  EXPECT_EQ(go->GetComponent<AllKinds>()->c, Color(0.25f, 0.5f, 1.0f, 1.0f));
}

TEST_F(TemplateFieldsTest, MissingFieldsGiveTheFallbackQuietly) {
  GameObject* go = Spawn("Prefab/Bare", R"({"components": [{"type": "AllKinds"}]})");
  auto* k = go->GetComponent<AllKinds>();
  EXPECT_FALSE(k->hasF);
  EXPECT_FLOAT_EQ(k->f, -1.0f);
  EXPECT_EQ(k->i, -1);
  EXPECT_TRUE(k->b);
  EXPECT_EQ(k->s, "fallback");
  EXPECT_EQ(k->v3, Vector3(-1, -1, -1));
  EXPECT_EQ(k->c, Color::red());
  EXPECT_TRUE(k->names.empty());
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(TemplateFieldsTest, WrongKindGivesTheFallbackAndOneWarningPerField) {
  struct Case {
    const char* field;
    const char* kind;
  };
  // Getters don't convert between kinds: 1.5 is not cut to 1, 1 is not true, and 3000000000 is
  // refused because a 32-bit integer ends at 2147483647. One bad element spoils a whole list or
  // vector.
  const Case cases[] = {
      {R"("f": "fast")", "\"f\" of AllKinds is not a number"},
      {R"("i": 1.5)", "\"i\" of AllKinds is not a 32-bit integer"},
      {R"("i": 3000000000)", "\"i\" of AllKinds is not a 32-bit integer"},
      {R"("b": 1)", "\"b\" of AllKinds is not true or false"},
      {R"("s": 5)", "\"s\" of AllKinds is not a text"},
      {R"("v2": [1])", "\"v2\" of AllKinds is not [x, y]"},
      {R"("v3": [1, 2, "3"])", "\"v3\" of AllKinds is not [x, y, z]"},
      {R"("c": "#zz")", "\"c\" of AllKinds is not a colour"},
      {R"("names": ["a", 1])", "\"names\" of AllKinds is not a list of texts"},
      {R"("weights": 3)", "\"weights\" of AllKinds is not a list of numbers"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A repeated path would give back the template already loaded, so each case writes to its own.
    std::string path = "Prefab/Wrong" + std::to_string(n++);
    std::string json = std::string(R"({"components": [{"type": "AllKinds", )") + c.field + "}]}";
    Debug::ClearEntries();
    GameObject* go = Spawn(path, json);
    // The second instance reads the same bad field again, yet the log must still hold a single
    // entry.
    Instantiate(*Resources::Load<ObjectTemplate>(path));
    auto* k = go->GetComponent<AllKinds>();
    EXPECT_FLOAT_EQ(k->f, -1.0f) << c.field;
    EXPECT_EQ(k->i, -1) << c.field;
    EXPECT_TRUE(k->b) << c.field;
    EXPECT_EQ(k->s, "fallback") << c.field;
    EXPECT_EQ(k->c, Color::red()) << c.field;
    EXPECT_TRUE(k->names.empty()) << c.field;
    ASSERT_EQ(Debug::Entries().size(), 1u) << c.field;
    EXPECT_EQ(Debug::Entries()[0].text, path + ": field " + c.kind);
  }
}

TEST_F(TemplateFieldsTest, ReferencesResolveRelativeToTheOwnerAfterTheTreeExists) {
  GameObject* go = Spawn("Prefab/Arm", R"({
    "components": [{"type": "Linker", "probe": "Arm/Tip"}],
    "children": [
      {"name": "Arm", "components": [{"type": "Probe", "target": "..", "points": ["Tip", "../Base", ".", "Nope"]}],
       "children": [{"name": "Tip", "components": [{"type": "Probe", "target": "../../Base"}]}]},
      {"name": "Base", "components": [{"type": "Probe", "target": "../.."}]}
    ]})");
  ASSERT_NE(go, nullptr);
  GameObject& arm = go->transform().Find("Arm")->gameObject();
  GameObject& tip = go->transform().Find("Arm/Tip")->gameObject();
  GameObject& base = go->transform().Find("Base")->gameObject();

  // The Linker sits on the root and looks for a Probe two levels below it, which works only if the
  // nodes and their components exist before fields are loaded.
  EXPECT_EQ(go->GetComponent<Linker>()->probe, tip.GetComponent<Probe>());
  EXPECT_EQ(arm.GetComponent<Probe>()->target, go);
  // The list keeps the order of its paths, "." means the owner itself, and the name that matches
  // nothing is left out instead of leaving a null.
  EXPECT_EQ(arm.GetComponent<Probe>()->points, (std::vector<GameObject*>{&tip, &base, &arm}));
  // Tip climbs to Arm, then to the root, and descends to Base.
  EXPECT_EQ(tip.GetComponent<Probe>()->target, &base);
  // Above the instance root is outside the template.
  EXPECT_EQ(base.GetComponent<Probe>()->target, nullptr);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "field \"target\" of Probe names no node \"../..\""));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "field \"points\" of Probe names no node \"Nope\""));
}

TEST_F(TemplateFieldsTest, ReferenceThatIsNoPathIsWarned) {
  // A value of the wrong kind gets its own message, different from that of a well-formed path that
  // finds no node.
  GameObject* go =
      Spawn("Prefab/BadRef", R"({"components": [{"type": "Probe", "target": 3, "points": "Tip"}]})");
  EXPECT_EQ(go->GetComponent<Probe>()->target, nullptr);
  EXPECT_TRUE(go->GetComponent<Probe>()->points.empty());
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "\"target\" of Probe is not a node path"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "\"points\" of Probe is not a list of node paths"));
}

TEST_F(TemplateFieldsTest, RawAccessReadsNestedTables) {
  GameObject* go =
      Spawn("Prefab/Curve", R"({"components": [{"type": "Curve", "keys": {"0": 1, "0.5": 3}}]})");
  EXPECT_EQ(go->GetComponent<Curve>()->keys,
            (std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {0.5f, 3.0f}}));
}
