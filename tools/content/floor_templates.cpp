/*
 * Builds the machine template for one factory floor from a FloorDesign: a row in a fixed table
 * supplies the archetype, accent colour and process type. FloorTemplate assembles the tree, taking
 * the five level looks from LevelModel and the working parts from AddRig, and wires its proxy to
 * child nodes by path, so node names and nesting must agree with those paths. BodyOf gives the
 * body's dimensions, from which the looks and the glow take their heights. Coordinates are local:
 * the machine stands at the origin and +z points at the belt.
 */
#include "floor_templates.h"

#include <string>

#include "effects.h"

namespace content {

namespace {

// Equipment in factory_templates.cpp sets the floor's root kProcessDistance away from the belt
// point and turns its +z back to it, so this offset lands over the belt's centre line.
constexpr Vec kPoint{0, kBeltTop, kProcessDistance};

// Body colours by look step 1-5: plain, painted, sky, white-and-gold, royal.
constexpr const char* kBodyColors[] = {"#8FA3B8", "#F2F4F7", "#6EC6FF", "#FFFFFF", "#B388FF"};
constexpr const char* kGold = "#FFC531";
constexpr const char* kDark = "#4A5568";

// The machine's main block for the archetype (the part that stands beside the belt).
void AddBody(Json& lv, Archetype archetype, const char* color) {
  switch (archetype) {
    case Archetype::Turret:
      Add(lv, Shape("Body", "cylinder", {0, 0.85, 0}, {1.7, 1.3, 1.7}, color));
      break;
    case Archetype::Tesla:
      Add(lv, Shape("Body", "cylinder", {0, 1.2, 0}, {1.3, 2.0, 1.3}, color));
      Add(lv, Shape("Cap", "cone", {0, 2.5, 0}, {1.3, 0.6, 1.3}, color));
      break;
    case Archetype::Gate:
      Add(lv, Shape("Body", "box", {0, 0.8, 0}, {1.8, 1.2, 1.6}, color));
      // The body's belt-side face is at z = 1.6 / 2 = 0.8; a 0.02 thick screen centred at 0.81
      // rests on it without sinking in.
      Add(lv, Shape("Screen", "box", {0, 1.1, 0.81}, {1.2, 0.5, 0.02}, "#2B2D42"));
      break;
    case Archetype::Laser:
      Add(lv, Shape("Body", "box", {0, 1.3, 0}, {1.4, 2.4, 1.4}, color));
      break;
    default:
      Add(lv, Shape("Body", "box", {0, 1.35, 0}, {1.7, 2.5, 1.5}, color));
      break;
  }
}

// The look of one step: each step adds to the one below, so a level-up is seen.
Json LevelModel(int step, Archetype archetype, std::string_view accent) {
  Json lv = Node("LV" + std::to_string(step));
  const char* body = kBodyColors[step - 1];
  std::string a(accent);
  Add(lv, Shape("Base", "box", {0, 0.1, 0}, {2.6, 0.2, 2.4}, step == 5 ? kGold : kDark));
  AddBody(lv, archetype, body);
  // Parts on the roof are placed from this height, so one set of offsets fits every archetype: the
  // lamp sits at 1.55 on a Gate (1.4) and at 2.75 on a Press (2.6).
  double top = BodyOf(archetype).top;
  if (step >= 2) {
    Add(lv, Shape("Stripe", "box", {0, top * 0.45, 0}, {1.78, 0.22, 1.74}, a));
    Add(lv, Shape("Lamp", "sphere", {0.5, top + 0.15, -0.45}, {0.3, 0.3, 0.3}, "#FFD43B"));
  }
  if (step >= 3) {
    Add(lv, Shape("Tank", "cylinder", {-1.05, 0.75, -0.55}, {0.55, 1.1, 0.55}, a));
    Add(lv, Shape("TankCap", "sphere", {-1.05, 1.3, -0.55}, {0.55, 0.3, 0.55}, a));
    // Turned 90 degrees about z, the pipe lies along x from -1.05, the tank's axis, to -0.45,
    // towards the body.
    Add(lv, Shape("Pipe", "cylinder", {-0.75, 1.2, -0.55}, {0.14, 0.6, 0.14}, "#9EA7B3", {0, 0, 90}));
  }
  if (step >= 4) {
    for (double x : {-0.9, 0.9})
      for (double z : {-0.8, 0.8}) Add(lv, Shape("Trim", "box", {x, top * 0.5, z}, {0.1, top, 0.1}, kGold));
    Add(lv, Shape("Antenna", "cylinder", {-0.5, top + 0.4, -0.5}, {0.06, 0.8, 0.06}, "#9EA7B3"));
    Add(lv, Shape("AntennaTip", "sphere", {-0.5, top + 0.85, -0.5}, {0.18, 0.18, 0.18}, "#E4572E"));
  }
  if (step == 5) {
    const char* rainbow[] = {"#E4572E", "#FFD43B", "#27AE60", "#2E86DE"};
    // Bands 0.1 tall at a pitch of 0.12 leave gaps of 0.02; they are centred at 0.35, 0.47, 0.59
    // and 0.71.
    for (int i = 0; i < 4; ++i)
      Add(lv, Shape("Rainbow", "box", {0, 0.35 + 0.12 * i, 0}, {1.82, 0.1, 1.78}, rainbow[i]));
    for (int i = -1; i <= 1; ++i)
      Add(lv, Shape("Crown", "cone", {0.35 * i, top + 0.25, 0.3}, {0.28, 0.5, 0.28}, kGold));
    Add(lv, Shape("Star", "box", {0, top + 0.75, 0.3}, {0.35, 0.35, 0.08}, kGold, {0, 0, 45}));
  }
  return lv;
}

// The moving parts over the belt and, for guns, the turret joints.
void AddRig(Json& floor, const FloorDesign& d) {
  std::string a(d.accent);
  Json rig = Node("Rig");
  switch (d.archetype) {
    case Archetype::Press:
      Add(rig, Shape("Arm", "box", {0, 2.75, 1.7}, {0.5, 0.3, 2.9}, "#9EA7B3"));
      Add(rig, Shape("Piston", "cylinder", {0, 2.45, kProcessDistance}, {0.22, 0.5, 0.22}, "#C9CED6"));
      Add(rig, Shape("Hammer", "box", {0, 2.1, kProcessDistance}, {0.9, 0.4, 0.9}, a));
      break;
    case Archetype::Drill: {
      Add(rig, Shape("Arm", "box", {0, 2.75, 1.7}, {0.5, 0.3, 2.9}, "#9EA7B3"));
      Json drill = Node("Drill", {0, 2.2, kProcessDistance});
      Add(drill, Shape("Chuck", "cylinder", {0, 0.2, 0}, {0.5, 0.4, 0.5}, a));
      Add(drill, Shape("Bit", "cone", {0, -0.25, 0}, {0.35, 0.5, 0.35}, "#C9CED6", {180, 0, 0}));
      Add(rig, drill);
      break;
    }
    case Archetype::Gate:
      // The posts' inner faces are 0.95 - 0.125 = 0.825 from the belt's centre line, outside the
      // 1.4 wide belt surface.
      Add(rig, Shape("PostFar", "box", {0, 1.05, kProcessDistance - 0.95}, {0.6, 2.1, 0.25}, "#9EA7B3"));
      Add(rig, Shape("PostNear", "box", {0, 1.05, kProcessDistance + 0.95}, {0.6, 2.1, 0.25}, "#9EA7B3"));
      Add(rig, Shape("Top", "box", {0, 2.2, kProcessDistance}, {0.7, 0.3, 2.2}, a));
      Add(rig, Shape("Scanner", "box", {0, 1.9, kProcessDistance}, {0.2, 0.08, 1.6}, "#7CFC9A"));
      break;
    case Archetype::Laser: {
      Add(rig, Shape("Gantry", "box", {0, 2.75, 1.7}, {0.45, 0.3, 2.9}, "#9EA7B3"));
      Add(rig, Shape("Emitter", "cylinder", {0, 2.35, kProcessDistance}, {0.45, 0.5, 0.45}, a));
      // The beam spans 1.1 to 2.1, so it starts exactly at the emitter's lower end (2.35 - 0.25).
      Add(rig, Shape("Beam", "cylinder", {0, 1.6, kProcessDistance}, {0.1, 1.0, 0.1}, "#FF5252"));
      Json power = Node("PowerLine");
      AddComponent(power, {{"type", "PowerLineProxy"}});
      // Two cable routes from the foot of the body to the emitter's upper end at 2.6. Their points
      // share the name "P", so only the order of adding tells them apart.
      Json one = Node("1"), two = Node("2");
      for (Vec p :
           {Vec{0.75, 0.3, -0.75}, Vec{0.75, 2.6, -0.75}, Vec{0.25, 2.9, 1.0}, Vec{0, 2.6, kProcessDistance}})
        Add(one, Node("P", p));
      for (Vec p : {Vec{-0.75, 0.3, 0.75}, Vec{-0.75, 2.6, 0.75}, Vec{-0.25, 2.9, 1.4},
                    Vec{0, 2.6, kProcessDistance}})
        Add(two, Node("P", p));
      Add(power, one);
      Add(power, two);
      Add(rig, power);
      break;
    }
    case Archetype::Tesla:
      Add(rig, Shape("Boom", "box", {0, 2.95, 1.7}, {0.4, 0.25, 2.9}, "#9EA7B3"));
      Add(rig, Shape("Ring", "cylinder", {0, 2.75, kProcessDistance}, {0.9, 0.08, 0.9}, a));
      Add(rig, Shape("Orb", "sphere", {0, 2.35, kProcessDistance}, {0.55, 0.55, 0.55}, "#B3E5FC"));
      Add(rig, Glow("Sparks", {0, 2.35, kProcessDistance}, "#E1F5FE", 12, 0.25));
      break;
    case Archetype::Turret: {
      Json joint1 = Node("joint1", {0, 1.55, 0.4});
      Add(joint1, Shape("Dome", "sphere", {0, 0, 0}, {0.9, 0.7, 0.9}, a));
      Json joint2 = Node("joint2", {0, 0.15, 0.2}, {35, 0, 0});
      Add(joint2, Shape("Barrel", "cylinder", {0, 0, 0.55}, {0.26, 1.1, 0.26}, "#5A616B", {90, 0, 0}));
      // The barrel is 1.1 long and centred at 0.55, so this joint sits at its muzzle; change the
      // length and this offset together.
      Json joint3 = Node("joint3", {0, 0, 1.1});
      BurstSpec flash;
      flash.count = 10;
      flash.speedMin = 1.0;
      flash.speedMax = 2.5;
      flash.lifeMin = 0.1;
      flash.lifeMax = 0.25;
      flash.startColor = "#FFF176";
      Add(joint3, Burst("Bullet", {}, flash));
      Add(joint3, Node("BulletPos", {}, {0, 180, 0}));
      // Add takes the child by value, so each joint must be complete before it goes into its
      // parent; later changes to the local would be lost.
      Add(joint2, joint3);
      Add(joint1, joint2);
      Add(floor, joint1);
      Json aim = Node("Aim", kPoint);
      // The box reaches 2.5 each way along the belt from the process point, and as a trigger it
      // blocks nothing.
      AddComponent(aim, {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({5.0, 1.6, 2.0})}});
      AddComponent(aim, {{"type", "AimProxy"}, {"muzzleTran", "../joint1"}, {"offest", 0}});
      Add(floor, aim);
      break;
    }
  }
  // A Turret's rig stays empty: its joints go directly on the floor, where
  // "joint1/joint2/joint3/BulletPos" and "../joint1" look for them.
  Add(floor, rig);
}

// A null result means the machine has no Animator; FloorTemplate then leaves out both the
// component and the proxy's reference to it.
const char* Controller(Archetype archetype) {
  switch (archetype) {
    case Archetype::Press:
      return "Anim/Press";
    case Archetype::Drill:
      return "Anim/Drill";
    case Archetype::Gate:
      return "Anim/Gate";
    case Archetype::Laser:
      return "Anim/Laser";
    case Archetype::Tesla:
      return "Anim/Tesla";
    case Archetype::Turret:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// The first two values are half the body's width and depth, the third its full height; a Gate of
// 1.8 by 1.6 gives 0.9 and 0.8. Press and Drill share the default, as they do in AddBody.
BodySize BodyOf(Archetype archetype) {
  switch (archetype) {
    case Archetype::Turret:
      return {0.85, 0.85, 1.5, 1.05, 1.5, -0.5};
    case Archetype::Tesla:
      return {0.65, 0.65, 2.8, 1.6, 2.2, -0.45};
    case Archetype::Gate:
      return {0.9, 0.8, 1.4, 0.36, 1.4, -0.4};
    case Archetype::Laser:
      return {0.7, 0.7, 2.5, 1.75, 2.5, -0.35};
    default:
      return {0.85, 0.75, 2.6, 1.8, 2.6, -0.4};
  }
}

// Keep the rows in index order: Equipment pairs row i with belt spot i, while names and paths come
// from the index field.
const std::array<FloorDesign, 10>& FloorDesigns() {
  static const std::array<FloorDesign, 10> designs{{
      {1, Archetype::Press, "AnimatorEvent", "#E4572E"},
      {2, Archetype::Turret, "Update", "#2E86DE"},
      {3, Archetype::Gate, "AnimatorEvent", "#27AE60"},
      {4, Archetype::Drill, "AnimatorEvent", "#F39C12"},
      {5, Archetype::Laser, "Update", "#E91E63"},
      {6, Archetype::Gate, "AnimatorEvent", "#00BCD4"},
      {7, Archetype::Press, "AnimatorEvent", "#8E44AD"},
      {8, Archetype::Turret, "Update", "#FF7043"},
      {9, Archetype::Tesla, "AnimatorEvent", "#3949AB"},
      {10, Archetype::Laser, "Update", "#43A047"},
  }};
  return designs;
}

// Used both to store the template and to nest it in a factory, so the two cannot drift apart.
std::string FloorTemplatePath(int index) { return "Factory/Floors/Floor_" + std::to_string(index); }

Json FloorTemplate(const FloorDesign& d) {
  Json floor = Node("Floor_" + std::to_string(d.index));
  Json proxy = {{"type", "FloorProxy"}, {"processType", d.processType}};
  // "." is the floor node itself, which receives the Animator below under the same condition.
  if (Controller(d.archetype)) proxy["animator"] = ".";
  if (d.archetype == Archetype::Turret) proxy["bulletPos"] = "joint1/joint2/joint3/BulletPos";
  proxy["ItemParent"] = "Models";
  proxy["processPoint"] = "ProcessPoint";
  proxy["effectDis"] = Num(kEffectDis);
  AddComponent(floor, proxy);
  if (const char* controller = Controller(d.archetype))
    AddComponent(floor, {{"type", "Animator"}, {"controller", controller}});
  AddComponent(floor, {{"type", "AniEventProxy"}});
  // A press on the machine opens the floor's panel. The box is a little larger
  // than the footprint's, so a ray enters it first.
  SetTag(floor, "Button");
  // Reaches 0.1 past the 2.6 by 2.4 footprint on each side, and up to 2.8 where the footprint
  // stops at 2.0.
  AddComponent(floor,
               {{"type", "BoxCollider"}, {"center", Arr({0, 1.4, 0})}, {"size", Arr({2.8, 2.8, 2.6})}});
  AddComponent(floor, {{"type", "Button"}, {"transition", "None"}});

  Json models = Node("Models");
  // None of the five looks is switched off here.
  for (int step = 1; step <= 5; ++step) Add(models, LevelModel(step, d.archetype, d.accent));
  // Same spot as the "Lamp" sphere in LevelModel; move them together.
  Json lamp = Glow("Glow", {0.5, BodyOf(d.archetype).top + 0.15, -0.45}, "#FFF59D", 4, 0.3);
  SetTag(lamp, "FX");
  Add(models, lamp);
  Add(floor, models);
  AddRig(floor, d);
  // The base plate's footprint, solid for the worker's path-finding whatever level is shown.
  Json footprint = Node("Footprint");
  AddObstacle(footprint, {0, 1.0, 0}, {2.6, 2.0, 2.4});
  Add(floor, footprint);
  // The proxy's "processPoint" refers to this node by name.
  Add(floor, Node("ProcessPoint", kPoint));
  Add(floor, Node("UIPos", {0, 3.6, 0}));
  Add(floor, Node("FloorUIPos", {0, 2.8, 1.2}));
  BurstSpec up;
  up.count = 28;
  up.shape = "cone";
  up.radius = 1.0;
  up.gravity = 0.4;
  up.speedMin = 3;
  up.speedMax = 5;
  up.startColor = "#FFD43B";
  Add(floor, Burst("Att Up", {0, 0.3, 0}, up));
  // A fresh spec keeps the default sphere shape and zero gravity, rather than inheriting the cone
  // and pull of the level-up burst.
  BurstSpec appear;
  appear.count = 40;
  appear.radius = 1.4;
  appear.startColor = "#FFFFFF";
  appear.fadeTo = "#7FD1F700";
  Add(floor, Burst("AppearFX", {0, 1.0, 0}, appear));
  return floor;
}

}  // namespace content
