/*
 * Checks how JSON templates become object trees: most tests write files into a temporary resource
 * root, load them by path and inspect the instance, and a few hand text straight to the parser.
 * Loading gives one shared parsed tree, and instantiating copies it into fresh objects, so
 * overrides and references must stay within their own copy. Component hooks are observed through
 * probes that record what they saw. Bad input falls into two groups: broken text yields no
 * template, while a bad value or include inside a sound file is logged and defaulted or left out.
 */
#include "engine/template/object_template.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/scene/scene.h"
#include "engine/template/template_node.h"
#include "probe_components.h"
#include "support/expect_near.h"
#include "support/log_oracle.h"

using namespace bw::engine;
using bw::test::Plain;
using bw::test::Probe;

namespace {

class ObjectTemplateTest : public ::testing::Test {
 protected:
  // The component types must be registered before a template naming them is instantiated. The log
  // is static and is searched by text, so entries of earlier tests have to go first.
  void SetUp() override {
    bw::test::RegisterProbes();
    Debug::ClearEntries();
  }

  // Returns null when the template does not load, which lets tests assert on the result. The local
  // pointer may be released on return, so the instance must not depend on it.
  GameObject* Spawn(std::string_view path, Transform* parent = nullptr) {
    auto t = Resources::Load<ObjectTemplate>(path);
    return t ? Instantiate(*t, parent) : nullptr;
  }

  // Names come in child order, so comparing the list checks order and count as well as the names.
  std::vector<std::string> ChildNames(const GameObject& go) {
    std::vector<std::string> names;
    for (Transform* c : go.transform().children()) names.push_back(c->gameObject().name());
    return names;
  }

  bw::test::TempResourceRoot root;
};

}  // namespace

TEST_F(ObjectTemplateTest, InstantiateBuildsTheTreeWithLocalPoses) {
  root.Write("Prefab/Props/Crate.json", R"({
    "tag": "Box", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "children": [
      {"name": "Lid", "position": [0, 1, 0]},
      {"name": "Hidden", "active": false, "children": [{"name": "Deep"}]},
      {"position": [0, 0, 1]}
    ]})");
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* crate = Spawn("Prefab/Props/Crate", &parent->transform());
  ASSERT_NE(crate, nullptr);

  EXPECT_EQ(crate->name(), "Crate");  // no "name": the file's
  EXPECT_EQ(crate->tag(), "Box");
  EXPECT_EQ(crate->layer(), 3);
  EXPECT_TRUE(crate->activeInHierarchy());
  EXPECT_EQ(crate->transform().parent(), &parent->transform());
  ExpectNear(crate->transform().localPosition(), {1, 2, 3});
  // The parent is neither rotated nor scaled, so its offset is simply added: 10 + 1 = 11 in x.
  ExpectNear(crate->transform().position(), {11, 2, 3});
  ExpectNear(crate->transform().localEulerAngles(), {0, 90, 0});
  EXPECT_EQ(crate->transform().localScale(), Vector3(2, 2, 2));

  // The third child has neither a name nor a file of its own, so it gets the default name
  // "GameObject".
  EXPECT_EQ(ChildNames(*crate), (std::vector<std::string>{"Lid", "Hidden", "GameObject"}));
  GameObject& hidden = crate->transform().GetChild(1)->gameObject();
  EXPECT_FALSE(hidden.activeSelf());
  GameObject& deep = hidden.transform().GetChild(0)->gameObject();
  // An inactive parent does not change the child's own flag. Only the state in the hierarchy is
  // off, so Deep would come on together with Hidden.
  EXPECT_TRUE(deep.activeSelf());
  EXPECT_FALSE(deep.activeInHierarchy());
  EXPECT_EQ(crate->transform().GetChild(0)->gameObject().tag(), "Untagged");
  // Lid one up locally, rotated and scaled by the crate: still straight up in the world.
  ExpectNear(crate->transform().Find("Lid")->position(), {11, 4, 3});
}

TEST_F(ObjectTemplateTest, WithoutParentTheInstanceIsASceneRoot) {
  root.Write("Prefab/Ball.json", R"({"name": "Ball"})");
  GameObject* ball = Spawn("Prefab/Ball");
  ASSERT_NE(ball, nullptr);
  const auto& roots = Scene::Current().roots();
  EXPECT_NE(std::find(roots.begin(), roots.end(), &ball->transform()), roots.end());
}

TEST_F(ObjectTemplateTest, FieldsAreInPlaceBeforeAwakeAndOnlyActiveNodesWake) {
  root.Write("Prefab/Machine.json", R"({
    "components": [{"type": "Probe", "speed": 2.5}],
    "children": [
      {"name": "Off", "active": false, "components": [{"type": "Probe", "speed": 4}]},
      {"name": "Disabled", "components": [{"type": "Probe", "speed": 6, "enabled": false}]}
    ]})");
  GameObject* machine = Spawn("Prefab/Machine");
  ASSERT_NE(machine, nullptr);
  auto* top = machine->GetComponent<Probe>();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->awoken);
  // Probe copies its speed inside Awake, so 2.5 here proves that the fields were loaded first. Had
  // Awake run earlier, the copy would hold the default of -1.
  EXPECT_FLOAT_EQ(top->speedAtAwake, 2.5f);
  EXPECT_EQ(top->enables, 1);

  auto* off = machine->transform().Find("Off")->gameObject().GetComponent<Probe>();
  // An inactive node still has its fields loaded, as the speed of 4 shows, but its Awake waits for
  // activation.
  EXPECT_FALSE(off->awoken);
  EXPECT_FLOAT_EQ(off->speed, 4.0f);

  // Disabling a component is not the same as deactivating its node: Awake still runs on an active
  // node, and only OnEnable is held back.
  auto* disabled = machine->transform().Find("Disabled")->gameObject().GetComponent<Probe>();
  EXPECT_FALSE(disabled->enabled());
  EXPECT_TRUE(disabled->awoken);
  EXPECT_FLOAT_EQ(disabled->speedAtAwake, 6.0f);
  EXPECT_EQ(disabled->enables, 0);
}

TEST_F(ObjectTemplateTest, InactiveRootStaysAsleep) {
  root.Write("Prefab/Sleeper.json", R"({"active": false, "components": [{"type": "Probe", "speed": 1}]})");
  GameObject* sleeper = Spawn("Prefab/Sleeper");
  ASSERT_NE(sleeper, nullptr);
  EXPECT_FALSE(sleeper->activeSelf());
  EXPECT_FALSE(sleeper->GetComponent<Probe>()->awoken);
  // Activation runs Awake within this call, with no frame in between, and it sees the speed that
  // was loaded while the object was inactive.
  sleeper->SetActive(true);
  EXPECT_FLOAT_EQ(sleeper->GetComponent<Probe>()->speedAtAwake, 1.0f);
}

TEST_F(ObjectTemplateTest, EveryInstanceGetsItsOwnObjectsFromOneParse) {
  root.Write("Prefab/Coin.json",
             R"({"components": [{"type": "Probe", "count": 3}], "children": [{"name": "Face"}]})");
  auto t = Resources::Load<ObjectTemplate>("Prefab/Coin");
  ASSERT_NE(t, nullptr);
  // The second load returns the same pointer, so the file's parsed tree is shared. Whatever
  // instantiation does must therefore leave that tree unchanged.
  EXPECT_EQ(Resources::Load<ObjectTemplate>("Prefab/Coin"), t);
  GameObject* a = Instantiate(*t);
  GameObject* b = Instantiate(*t);
  ASSERT_NE(a, b);
  EXPECT_NE(a->GetComponent<Probe>(), b->GetComponent<Probe>());
  EXPECT_EQ(b->GetComponent<Probe>()->count, 3);
  EXPECT_NE(a->transform().Find("Face"), b->transform().Find("Face"));
}

TEST_F(ObjectTemplateTest, UnknownComponentTypeIsSkippedWithOneWarning) {
  root.Write("Prefab/Odd.json",
             R"({"components": [{"type": "Teleporter"}, {"type": "Probe", "speed": 1}, {"type": "Plain"}]})");
  GameObject* first = Spawn("Prefab/Odd");
  GameObject* second = Spawn("Prefab/Odd");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->GetComponent<Probe>(), nullptr);
  EXPECT_NE(second->GetComponent<Plain>(), nullptr);
  // The two are Probe and Plain. An unknown type is passed over without stopping the entries after
  // it.
  EXPECT_EQ(second->components().size(), 2u);
  int warnings = 0;
  for (const LogEntry& e : Debug::Entries())
    if (e.level == LogLevel::Warning &&
        e.text.find("Unknown component type \"Teleporter\"") != std::string::npos)
      ++warnings;
  // The template was instantiated twice, yet the type is reported once, so spawning many copies
  // does not flood the log.
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Debug::Contains("Prefab/Odd"));
}

TEST_F(ObjectTemplateTest, NestedTemplatesAreCopiedWithOverrides) {
  root.Write("Prefab/Props/Lamp.json", R"({
    "components": [{"type": "Probe", "speed": 1, "label": "lamp", "target": "Bulb"}],
    "children": [{"name": "Bulb"}]})");
  // "Props/Lamp" is written in Prefab/Factory/Hall and found as Prefab/Props/Lamp, so a nested
  // path is not limited to the folder of the including file. The first use overrides name,
  // position and components and adds a child; the second takes the lamp as it is.
  root.Write("Prefab/Factory/Hall.json", R"({"children": [
    {"template": "Props/Lamp", "name": "LampA", "position": [5, 0, 0],
     "components": [{"type": "Probe", "speed": 7}, {"type": "Plain"}],
     "children": [{"name": "Extra"}]},
    {"template": "Props/Lamp"}]})");
  GameObject* hall = Spawn("Prefab/Factory/Hall");
  ASSERT_NE(hall, nullptr);
  ASSERT_EQ(ChildNames(*hall), (std::vector<std::string>{"LampA", "Lamp"}));

  GameObject& lampA = hall->transform().GetChild(0)->gameObject();
  auto* probeA = lampA.GetComponent<Probe>();
  // Components of the same type are merged field by field: speed goes from 1 to 7 while label,
  // which the override does not mention, stays "lamp". A type the lamp lacks, like Plain, is
  // added, and extra children follow the template's own.
  EXPECT_FLOAT_EQ(probeA->speed, 7.0f);
  EXPECT_EQ(probeA->label, "lamp");
  EXPECT_NE(lampA.GetComponent<Plain>(), nullptr);
  EXPECT_EQ(ChildNames(lampA), (std::vector<std::string>{"Bulb", "Extra"}));
  ExpectNear(lampA.transform().localPosition(), {5, 0, 0});
  // A reference by name is resolved inside each copy, so the two lamps point at different Bulb
  // objects.
  EXPECT_EQ(probeA->target, &lampA.transform().Find("Bulb")->gameObject());

  // The override did not leak into the shared Lamp template.
  GameObject& lamp = hall->transform().GetChild(1)->gameObject();
  EXPECT_FLOAT_EQ(lamp.GetComponent<Probe>()->speed, 1.0f);
  EXPECT_EQ(lamp.GetComponent<Plain>(), nullptr);
  EXPECT_EQ(ChildNames(lamp), (std::vector<std::string>{"Bulb"}));
  EXPECT_EQ(lamp.GetComponent<Probe>()->target, &lamp.transform().Find("Bulb")->gameObject());
}

TEST_F(ObjectTemplateTest, NestedPathFallsBackToTheResourceRoot) {
  root.Write("Shared/Badge.json", R"({"tag": "Badge"})");
  // The two includes resolve differently: "Prefab/WindowClose" is found under ui, next to the
  // including file, and "Shared/Badge" at the resource root. Without a "name" the node is called
  // after the last part of the path.
  root.Write("ui/Prefab/WindowClose.json", R"({"tag": "Close"})");
  root.Write("ui/Win_Shop.json",
             R"({"children": [{"template": "Prefab/WindowClose"}, {"template": "Shared/Badge"}]})");
  GameObject* shop = Spawn("ui/Win_Shop");
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(ChildNames(*shop), (std::vector<std::string>{"WindowClose", "Badge"}));
  EXPECT_EQ(shop->transform().GetChild(0)->gameObject().tag(), "Close");
  EXPECT_EQ(shop->transform().GetChild(1)->gameObject().tag(), "Badge");
}

TEST_F(ObjectTemplateTest, MissingNestedTemplateIsLoggedAndLeftOut) {
  root.Write("Prefab/Shelf.json",
             R"({"children": [{"name": "A"}, {"template": "Props/Gone"}, {"name": "B"}]})");
  GameObject* shelf = Spawn("Prefab/Shelf");
  ASSERT_NE(shelf, nullptr);
  // The failed include leaves no placeholder: the siblings close up and keep their order.
  EXPECT_EQ(ChildNames(*shelf), (std::vector<std::string>{"A", "B"}));
  bw::test::ExpectError("/Prefab/Shelf.json: template \"Props/Gone\" not found");
}

TEST_F(ObjectTemplateTest, TemplateThatIncludesItselfIsCutOff) {
  root.Write("Prefab/A.json", R"({"children": [{"template": "B"}]})");
  root.Write("Prefab/B.json", R"({"children": [{"name": "Leaf"}, {"template": "A"}]})");
  GameObject* a = Spawn("Prefab/A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(ChildNames(*a), (std::vector<std::string>{"B"}));
  // The cycle is cut at the inner include: A keeps B, and B keeps Leaf but loses its reference
  // back to A.
  EXPECT_EQ(ChildNames(a->transform().GetChild(0)->gameObject()), (std::vector<std::string>{"Leaf"}));
  bw::test::ExpectError("/Prefab/A.json: template includes itself");
  // B, which includes A, reports the include it drops.
  bw::test::ExpectError("/Prefab/B.json: template \"A\" not found");
}

TEST_F(ObjectTemplateTest, BrokenFileGivesNoTemplateAndNamesTheFile) {
  struct Case {
    const char* text;
    const char* log;
  };
  // The first text ends inside the object. The second is valid JSON but has an array at the top,
  // so it gets a message of its own.
  const Case cases[] = {
      {R"({"name": "Box", )", "bad JSON"},
      {R"(["Box"])", "a template must be a JSON object"},
      {"", "bad JSON"},
  };
  bw::test::ExpectError("/Prefab/Props/Box.json: bad JSON");
  bw::test::ExpectError("/Prefab/Props/Box.json: a template must be a JSON object");
  for (const Case& c : cases) {
    // The cases share one resource path, so each gets its own root with its own file. Clearing the
    // log afterwards makes the checks below see this case's messages only.
    bw::test::TempResourceRoot fresh;
    fresh.Write("Prefab/Props/Box.json", c.text);
    Debug::ClearEntries();
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Prefab/Props/Box"), nullptr) << c.text;
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, c.log)) << c.text;
    // The message has to hold the file's path on disk, not just the resource path it was requested
    // by.
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, (fresh.dir() / "Prefab/Props/Box.json").string())) << c.text;
  }
}

// Copying and reading a parsed tree recurse, so damaged text nested without end
// must be refused with a line rather than overflow the stack.
TEST_F(ObjectTemplateTest, TextNestedTooDeepIsRefusedAndDepthWithinTheLimitLoads) {
  // Puts depth copies of open before the leaf and as many of close after it, so the text is
  // balanced and only its depth can be at fault.
  auto nested = [](int depth, const std::string& open, const std::string& leaf, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += leaf;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  const std::string children = nested(20000, R"({"children": [)", "{}", "]}");
  // The first text nests nodes; this one nests plain arrays inside a component field, so the limit
  // has to cover field values as well as the node tree.
  const std::string field =
      R"({"components": [{"type": "Probe", "curve": )" + nested(20000, "[", "1", "]") + "}]}";
  for (const std::string& text : {children, field}) {
    EXPECT_EQ(ObjectTemplate::Parse(text, "Prefab/Deep"), nullptr);
  }
  bw::test::ExpectError("Prefab/Deep: bad JSON: nested deeper than 256 levels");

  // Each child level opens an object and an array, so 100 levels plus the leaf object make 201
  // nested brackets, below the limit of 256.
  std::shared_ptr<const ObjectTemplate> deep =
      ObjectTemplate::Parse(nested(100, R"({"children": [)", "{}", "]}"), "Prefab/Deep");
  ASSERT_NE(deep, nullptr);
  const TemplateNode* node = &deep->root();
  int levels = 0;
  // Each step goes down to the first child, so the count is the number of edges from the root to
  // the innermost node.
  for (; !node->children.empty(); node = &node->children.front()) ++levels;
  EXPECT_EQ(levels, 100);
}

TEST_F(ObjectTemplateTest, BadNodeValuesAreLoggedAndDefaulted) {
  // Each bad value costs only itself: position, layer and active take their defaults, the
  // component without a type and the child 42 are dropped, and the rest of the file still loads. A
  // 0 for "enabled" is not read as false, so the probe stays enabled.
  root.Write("Prefab/Messy.json", R"({
    "name": "Messy", "position": "up", "layer": 99, "active": "yes",
    "components": [{"speed": 3}, {"type": "Probe", "enabled": 0}],
    "children": [{"name": "Ok"}, 42]})");
  GameObject* messy = Spawn("Prefab/Messy");
  ASSERT_NE(messy, nullptr);
  EXPECT_EQ(messy->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(messy->layer(), 0);
  EXPECT_TRUE(messy->activeSelf());
  EXPECT_EQ(ChildNames(*messy), (std::vector<std::string>{"Ok"}));
  ASSERT_NE(messy->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(messy->GetComponent<Probe>()->enabled());
  for (const char* log :
       {"\"position\" is not [x, y, z]", "\"layer\" is not a layer number", "\"active\" is not true or false",
        "a component has no \"type\"", "\"enabled\" of Probe is not true or false", "is not an object"})
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, log)) << log;
}

TEST_F(ObjectTemplateTest, ParseTakesTextDirectly) {
  auto t = ObjectTemplate::Parse(R"({"children": [{"name": "Child"}]})", "Prefab/Inline/Thing");
  ASSERT_NE(t, nullptr);
  // Without a "name" the last part of the given path is used, while the source keeps the whole
  // path for messages.
  EXPECT_EQ(t->name(), "Thing");
  EXPECT_EQ(t->source(), "Prefab/Inline/Thing");
  EXPECT_EQ(ObjectTemplate::Parse("{", "Prefab/Inline/Broken"), nullptr);
  bw::test::ExpectError("Prefab/Inline/Broken: bad JSON");
}
