/*
 * Builds the templates of products, boxes, hit marks and particles and returns them as pairs of
 * path and node tree. PropTemplates first adds one model entry per factory and level, then the
 * props and effects. The product and the box items hold no model geometry themselves: they nest
 * those entries by path, so both sides must get the path from ModelPath.
 */
#include "prop_templates.h"

#include "effects.h"
#include "product_models.h"

namespace content {

namespace {

// Faces the game camera, which looks down toward -x and -z from (+7, +16, +10).
constexpr Vec kFacingCamera{52.7, 215, 0};

// Factory 2 and level 7 give "Props/Models/2-7"; the part after the last slash is also the child's
// name in Product and BoxItems.
std::string ModelPath(int factory, int level) {
  return "Props/Models/" + std::to_string(factory) + "-" + std::to_string(level);
}

Json Product(int factoryCount) {
  Json root = Node("Props");
  SetTag(root, "Product");
  AddComponent(root, {{"type", "BoxCollider"}, {"center", Arr({0, 0.4, 0})}, {"size", Arr({0.8, 0.8, 0.8})}});
  AddComponent(root, {{"type", "SplineMover"}, {"speed", Num(kBeltSpeed)}, {"follow", false}});
  AddComponent(root, {{"type", "SplineMoveProxy"}});
  Json items = Node("Items");
  // Every product carries all the models under names such as "2-7", which makes 50 children for 5
  // factories.
  for (int f = 1; f <= factoryCount; ++f)
    for (int l = 1; l <= kProductLevels; ++l)
      Add(items, Nested(ModelPath(f, l), std::to_string(f) + "-" + std::to_string(l)));
  Add(root, items);

  Json bar = Node("ScheduleUI", {0, 1.5, 0}, kFacingCamera);
  SetActive(bar, false);
  Add(bar, Shape("Bg", "box", {0, 0, 0.02}, {1.56, 0.24, 0.04}, "#2B2D42"));
  // The leaf is 1 wide and centred at 0.5, so its end lies on this node's origin and scaling x
  // grows the bar from that end. It starts empty at 0; a scale of 1.4 would reach from -0.7 to
  // 0.7, inside the 1.56-wide back.
  Json fill = Node("ImageFilling", {-0.7, 0, -0.01}, {}, {0, 1, 1});
  Add(fill, Shape("Fill", "box", {0.5, 0, 0}, {1, 0.16, 0.04}, "#7CFC9A"));
  Add(bar, fill);
  Add(root, bar);

  // The tap's burst: enough big sparks to read as a hit at phone size.
  BurstSpec star;
  star.count = 22;
  star.sizeMin = 0.25;
  star.sizeMax = 0.45;
  star.speedMin = 3;
  star.speedMax = 6;
  star.startColor = "#FFE066";
  star.gravity = 0.5;
  Add(root, Burst("FXstar", {0, 0.6, 0}, star));
  BurstSpec hit;
  hit.count = 8;
  hit.speedMin = 1.5;
  hit.speedMax = 3;
  hit.lifeMin = 0.2;
  hit.lifeMax = 0.4;
  hit.startColor = "#FFFFFF";
  hit.fadeTo = "#FFB30000";
  Add(root, Burst("AttackFX", {0, 0.7, 0}, hit));
  return root;
}

Json BoxItems(int factoryCount) {
  Json root = Node("BoxItems");
  AddComponent(root, {{"type", "ModelProxy"}});
  // At 0.42 an item as wide as the product's 0.8 collider shrinks to 0.336, which fits the box's
  // slots, 0.44 apart at the closest.
  for (int f = 1; f <= factoryCount; ++f)
    for (int l = 1; l <= kProductLevels; ++l)
      Add(root,
          Nested(ModelPath(f, l), std::to_string(f) + "-" + std::to_string(l), {}, {}, {0.42, 0.42, 0.42}));
  return root;
}

Json Box() {
  Json root = Node("Box");
  AddComponent(root, {{"type", "Animator"}, {"controller", "Anim/Box"}});
  AddComponent(root, {{"type", "FlyItemProxy"}});
  const char* card = "#C69C6D";
  const char* cardDark = "#A47C52";
  Json body = Node("Body");
  Add(body, Shape("Bottom", "box", {0, 0.04, 0}, {1.2, 0.08, 1.0}, cardDark));
  // The walls run from y 0.04 to 0.76: they overlap the bottom and end at the height where the
  // flaps hinge.
  Add(body, Shape("WallN", "box", {0, 0.4, 0.48}, {1.2, 0.72, 0.04}, card));
  Add(body, Shape("WallS", "box", {0, 0.4, -0.48}, {1.2, 0.72, 0.04}, card));
  Add(body, Shape("WallE", "box", {0.58, 0.4, 0}, {0.04, 0.72, 0.92}, card));
  Add(body, Shape("WallW", "box", {-0.58, 0.4, 0}, {0.04, 0.72, 0.92}, card));
  // Half of the tape's 0.01 stands out from the wall's face at z -0.5, so the two surfaces don't
  // flicker.
  Add(body, Shape("Tape", "box", {0, 0.5, -0.5}, {0.2, 0.5, 0.01}, "#F6E7CB"));
  Add(root, body);
  // The node sits on the wall's top edge and the leaf starts there, so turning the node swings the
  // flap. At angle 0 the two 0.6-wide leaves would meet at x 0 and close the box; 110 degrees
  // folds them outward.
  Json flapL = Node("FlapL", {-0.6, 0.76, 0}, {0, 0, 110});
  Add(flapL, Shape("Leaf", "box", {0.3, 0, 0}, {0.6, 0.04, 1.0}, card));
  Add(root, flapL);
  Json flapR = Node("FlapR", {0.6, 0.76, 0}, {0, 0, -110});
  Add(flapR, Shape("Leaf", "box", {-0.3, 0, 0}, {0.6, 0.04, 1.0}, card));
  Add(root, flapR);
  Json slots = Node("ItemPos");
  int i = 0;
  for (Vec p : {Vec{-0.27, 0.1, -0.22}, Vec{0.27, 0.1, -0.22}, Vec{-0.27, 0.1, 0.22}, Vec{0.27, 0.1, 0.22}})
    Add(slots, Node("Slot_" + std::to_string(++i), p));
  Add(root, slots);
  BurstSpec collect;
  collect.count = 16;
  collect.startColor = "#7FD1F7";
  Add(root, Burst("CollectionFX", {0, 0.8, 0}, collect));
  BurstSpec stars;
  stars.count = 10;
  stars.startColor = "#FFD43B";
  stars.shape = "cone";
  stars.gravity = 0.6;
  Add(root, Burst("StarBurst2D", {0, 0.9, 0}, stars));
  return root;
}

Json Attack() {
  Json root = Node("Attack");
  Json mark = Node("Mark");
  AddComponent(mark, {{"type", "Animator"}, {"controller", "Anim/Attack"}});
  AddComponent(mark, {{"type", "AniEventProxy"}});
  Add(mark, Shape("Ring", "cylinder", {}, {1.2, 0.04, 1.2}, "#FFF176"));
  Add(mark, Shape("Star", "box", {0, 0.05, 0}, {0.5, 0.04, 0.5}, "#FFFFFF", {0, 45, 0}));
  Add(root, mark);
  return root;
}

Json Lightning() {
  Json root = Node("Lightning");
  BurstSpec flash;
  flash.count = 12;
  flash.startColor = "#E1F5FE";
  flash.fadeTo = "#4FC3F700";
  // Takes just the first component out of the node that Burst builds, so the flash belongs to the
  // root itself; the node and its empty name are dropped. Burst must keep its particle component
  // first.
  AddComponent(root, Burst("", {}, flash)["components"][0]);
  Json sparks = Node("Sparks", {}, {90, 0, 0});
  BurstSpec bolt;
  bolt.count = 30;
  bolt.shape = "cone";
  bolt.angle = 4;
  bolt.speedMin = 6;
  bolt.speedMax = 10;
  bolt.lifeMin = 0.25;
  bolt.lifeMax = 0.4;
  bolt.sizeMin = 0.12;
  bolt.sizeMax = 0.25;
  bolt.startColor = "#B3E5FC";
  bolt.fadeTo = "#FFFFFF00";
  AddComponent(sparks, Burst("", {}, bolt)["components"][0]);
  Add(root, sparks);
  return root;
}

// The label that rises over a floor after a level-up, on the floating amounts' clip.
Json LevelUpText() {
  Json root = Node("LevelUpText");
  AddComponent(root, {{"type", "Animator"}, {"controller", "Anim/coinCount"}});
  Json label = Node("Label", {}, kFacingCamera);
  AddComponent(label, {{"type", "TextLabel"},
                       {"text", ""},
                       {"fontSize", Num(1.3)},
                       {"color", "#7CFC9A"},
                       {"outline", "#0B3D1A"},
                       {"outlineWidth", Num(0.08)},
                       {"alignment", "MiddleCenter"}});
  Add(root, label);
  return root;
}

Json Ball(std::string_view name, std::string_view color) {
  Json root = Node(name);
  Add(root, Shape("Orb", "sphere", {}, {0.28, 0.28, 0.28}, color));
  Add(root, Glow("Glow", {}, color, 10, 0.25));
  return root;
}

}  // namespace

// Returns 10 entries per factory plus 9 fixed ones, so 59 for 5 factories. With a count of 0 the
// product and the box items are still made, but hold no models.
std::vector<std::pair<std::string, Json>> PropTemplates(int factoryCount) {
  std::vector<std::pair<std::string, Json>> out;
  for (int f = 1; f <= factoryCount; ++f)
    for (int l = 1; l <= kProductLevels; ++l) out.push_back({ModelPath(f, l), ProductModel(f, l)});
  out.push_back({"Props/Props", Product(factoryCount)});
  out.push_back({"Props/BoxItems", BoxItems(factoryCount)});
  out.push_back({"Props/Box", Box()});
  out.push_back({"Props/Attack", Attack()});
  Json bullet = Node("Bullet");
  Add(bullet, Shape("Blob", "sphere", {}, {0.3, 0.3, 0.3}, "#FFEB3B"));
  out.push_back({"Particle/Bullet", bullet});
  out.push_back({"Particle/Lightning", Lightning()});
  out.push_back({"Particle/LevelUpText", LevelUpText()});
  out.push_back({"Particle/Power2", Ball("Power2", "#FF80AB")});
  out.push_back({"Other/Ball", Ball("Ball", "#80D8FF")});
  return out;
}

}  // namespace content
