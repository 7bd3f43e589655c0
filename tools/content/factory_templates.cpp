#include "factory_templates.h"

#include <cmath>
#include <iostream>
#include <string>

#include "effects.h"
#include "engine/spline/catmull_rom_spline.h"
#include "floor_templates.h"
#include "hall_layout.h"
#include "hall_template.h"
#include "machine_trims.h"
#include "panel_templates.h"
#include "prop_templates.h"

namespace content {

namespace {

using bw::engine::CatmullRomSpline;
using bw::engine::Vector3;

constexpr double kSpan = 2.5;       // spline control points at most this far apart
constexpr double kBeltWidth = 1.4;  // the belt surface
constexpr double kBoxGap = 1.0;     // the belt stops this short of the box line place

// Which side of each section the machines stand on: the side away from the camera
// for the first two; the east for the third, leaving the west to the worker and trucks.
constexpr Vec kMachineSide[3] = {{0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
// Where along its section each floor works, in units from the section's start.
struct FloorSpot {
  int section;
  double along;
};
constexpr FloorSpot kFloorSpots[10] = {{0, 3.5},  {0, 7.5}, {0, 11.5}, {1, 4.5},  {1, 9.5},
                                       {1, 14.5}, {2, 5.0}, {2, 11.5}, {2, 18.0}, {2, 24.5}};

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 ToEngine(Vec v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
Vec FromEngine(Vector3 v) { return {v.x, v.y, v.z}; }

Vec Direction(int section) { return Unit(kCorners[section + 1] - kCorners[section]); }

// The horizontal normal of a section on its machine side.
Vec SideNormal(int section) {
  Vec d = Direction(section);
  Vec n{-d.z, 0, d.x};
  return Dot(n, kMachineSide[section]) >= 0 ? n : n * -1.0;
}

// Yaw that turns a node's +z into the horizontal direction d.
double YawFacing(Vec d) { return std::atan2(d.x, d.z) * kDegrees; }

// Control points of spline k (0-based): from the arm along sections 1..k+1.
std::vector<Vec> SplinePoints(int k) {
  std::vector<Vec> points{kCorners[0]};
  for (int s = 0; s <= k; ++s) {
    Vec a = kCorners[s], b = kCorners[s + 1];
    int spans = static_cast<int>(std::ceil(Length(b - a) / kSpan));
    for (int i = 1; i <= spans; ++i) points.push_back(a + (b - a) * (static_cast<double>(i) / spans));
  }
  return points;
}

CatmullRomSpline BuildSpline(int k) {
  std::vector<Vector3> points;
  for (Vec p : SplinePoints(k)) points.push_back(ToEngine(p));
  CatmullRomSpline spline;
  spline.Build(points);
  return spline;
}

double Distance(const CatmullRomSpline& spline, Vec p) {
  return Length(FromEngine(spline.Evaluate(spline.Project(ToEngine(p)))) - p);
}

Json Splines() {
  Json splines = Node("Splines");
  for (int k = 0; k < 3; ++k) {
    Json path = Node("Spline_" + std::to_string(k + 1));
    AddComponent(path, {{"type", "SplinePath"}});
    int i = 0;
    for (Vec p : SplinePoints(k)) Add(path, Node("P" + std::to_string(i++), p));
    Add(splines, path);
  }
  return splines;
}

// One belt run from a to b: the moving surface, its rails and legs.
void AddBeltRun(Json& section, int materialIndex, Vec a, Vec b) {
  Vec d = Unit(b - a);
  double length = Length(b - a);
  Vec mid = (a + b) * 0.5;
  double yaw = YawAlongX(d);
  Json belt = ShapeMat("Belt", "box", {mid.x, kBeltTop - 0.06, mid.z}, {length, 0.12, kBeltWidth},
                       "Mat/Belt_" + std::to_string(materialIndex), {0, yaw, 0});
  AddComponent(belt, {{"type", "ConveyorAnim"}, {"animSpeed", Num(-kBeltSpeed)}});
  Add(section, belt);
  Vec side{-d.z, 0, d.x};
  for (double s : {-1.0, 1.0}) {
    Vec r = mid + side * (s * (kBeltWidth / 2 + 0.08));
    Add(section,
        Shape("Rail", "box", {r.x, kBeltTop - 0.02, r.z}, {length, 0.22, 0.16}, "#9EA7B3", {0, yaw, 0}));
  }
  // One solid block from the floor to the belt top, rails included, for the worker to walk around.
  Json body = Node("BeltBody", {mid.x, 0, mid.z}, {0, yaw, 0});
  AddObstacle(body, {0, kBeltTop / 2, 0}, {length, kBeltTop, kBeltWidth + 0.4});
  Add(section, body);
  int legs = static_cast<int>(length / 3.0) + 1;
  for (int i = 0; i <= legs; ++i) {
    Vec p = a + (b - a) * (static_cast<double>(i) / legs);
    Add(section, Shape("Leg", "box", {p.x, (kBeltTop - 0.12) / 2, p.z},
                       {0.25, kBeltTop - 0.12, kBeltWidth + 0.2}, "#5A616B", {0, yaw, 0}));
  }
}

Json Conveyor() {
  Json conveyor = Node("ConveyorBelt");
  for (int s = 0; s < 3; ++s) {
    // The section's node stands at its start, the corner it turns from (the
    // factory panel's build timer floats above it, beside the floors next to
    // build); its parts keep their places through "Parts".
    Vec corner = kCorners[s];
    Json node = Node("Section_" + std::to_string(s + 1), {corner.x, kBeltTop, corner.z});
    Json section = Node("Parts", {-corner.x, -kBeltTop, -corner.z});
    Vec d = Direction(s);
    Vec start = kCorners[s], end = kCorners[s + 1] - d * kBoxGap;
    if (s == 0) {
      start = start - d * 0.8;  // the belt reaches back under the arm
    } else {
      // A turntable over the corner where this section leaves the one before.
      Add(section,
          Shape("Turn", "cylinder", {start.x, kBeltTop - 0.07, start.z}, {2.3, 0.14, 2.3}, "#4A5560"));
      Json rim =
          Shape("TurnRim", "cylinder", {start.x, kBeltTop - 0.2, start.z}, {2.6, 0.22, 2.6}, "#9EA7B3");
      AddObstacle(rim);
      Add(section, rim);
      start = start + d * 0.9;
    }
    AddBeltRun(section, s + 1, start, end);
    Add(node, section);
    if (s > 0) SetActive(node, false);
    Add(conveyor, node);
  }
  return conveyor;
}

Json Arm() {
  Json arm = Node("ProcessingPoint", {kArmPoint.x, 1.2, kArmPoint.z});
  // A press on the column opens the arm's panel; the claw over the belt is left
  // out, so a tap on the products it puts down still reaches them.
  SetTag(arm, "Button");
  AddComponent(arm,
               {{"type", "BoxCollider"}, {"center", Arr({1.7, 0.3, 0})}, {"size", Arr({1.9, 3.2, 1.9})}});
  AddComponent(arm, {{"type", "Button"}, {"transition", "None"}});
  const char* colors[4] = {"#F4C542", "#FF8C42", "#5AB1E8", "#FFC531"};
  for (int step = 1; step <= 4; ++step) {
    Json lv = Node("LV" + std::to_string(step));
    Add(lv, Shape("Base", "box", {1.7, -1.1, 0}, {1.6, 0.2, 1.6}, step == 4 ? "#FFC531" : "#4A5568"));
    Add(lv, Shape("Column", "cylinder", {1.7, 0.1, 0}, {0.8, 2.3, 0.8}, colors[step - 1]));
    if (step >= 2) Add(lv, Shape("Band", "cylinder", {1.7, -0.3, 0}, {0.9, 0.25, 0.9}, "#2B2D42"));
    if (step >= 3) {
      Add(lv, Shape("Tank", "cylinder", {2.5, -0.5, 0.5}, {0.5, 1.0, 0.5}, "#E4572E"));
      Add(lv, Shape("Panel", "box", {2.3, 0.2, -0.45}, {0.5, 0.8, 0.1}, "#7CFC9A"));
    }
    if (step == 4) {
      for (int i = -1; i <= 1; ++i)
        Add(lv, Shape("Crown", "cone", {1.7 + 0.25 * i, 1.55, 0}, {0.22, 0.4, 0.22}, "#FFC531"));
    }
    Add(arm, lv);
  }
  Json joint1 = Node("joint1", {1.7, 1.5, 0});
  Add(joint1, Shape("Shoulder", "sphere", {}, {0.7, 0.7, 0.7}, "#E4572E"));
  Add(joint1, Shape("Beam", "box", {-0.85, 0, 0}, {1.9, 0.3, 0.35}, "#F2F4F7"));
  Json joint5 = Node("joint5", {-1.7, 0, 0});
  AddComponent(joint5, {{"type", "Animator"}, {"controller", "Anim/Robotic"}});
  AddComponent(joint5, {{"type", "AniEventProxy"}});
  Add(joint5, Shape("Head", "box", {}, {0.6, 0.45, 0.6}, "#2E86DE"));
  Json claw = Node("Claw", {0, -0.35, 0});
  Add(claw, Shape("FingerL", "box", {0, -0.15, -0.22}, {0.12, 0.35, 0.08}, "#9EA7B3"));
  Add(claw, Shape("FingerR", "box", {0, -0.15, 0.22}, {0.12, 0.35, 0.08}, "#9EA7B3"));
  Add(joint5, claw);
  Add(joint1, joint5);
  Add(arm, joint1);
  BurstSpec up;
  up.count = 24;
  up.shape = "cone";
  up.radius = 0.8;
  up.startColor = "#FFD43B";
  Add(arm, Burst("Att Up", {1.7, 0.5, 0}, up));
  BurstSpec appear;
  appear.count = 40;
  appear.radius = 1.2;
  appear.fadeTo = "#7FD1F700";
  Add(arm, Burst("AppearFX", {1.7, 0.5, 0}, appear));
  // Energy balls run up the column of the two best looks.
  Json balls = Node("BallRoutes");
  AddComponent(balls,
               {{"type", "BallAniProxy"}, {"root_1", "../LV3"}, {"root_2", "../LV4"}, {"splineRoot", "."}});
  for (int r = 1; r <= 3; ++r) {
    Json route = Node("Spline_" + std::to_string(r));
    double a = r * 2.1;
    Vec off{0.45 * std::cos(a), 0, 0.45 * std::sin(a)};
    for (Vec p : {Vec{1.7, -1.0, 0} + off, Vec{1.7, 1.2, 0} + off, Vec{1.7, 1.5, 0}, Vec{0, 1.3, 0}})
      Add(route, Node("P", p + Vec{kArmPoint.x, 1.2, kArmPoint.z}));
    Add(balls, route);
  }
  Add(arm, balls);
  return arm;
}

Json Equipment(const Theme& theme, bool& onSplines) {
  CatmullRomSpline splines[3] = {BuildSpline(0), BuildSpline(1), BuildSpline(2)};
  Json equipment = Node("Equipment");
  for (int i = 0; i < 10; ++i) {
    const FloorSpot& spot = kFloorSpots[i];
    Vec nominal = kCorners[spot.section] + Direction(spot.section) * spot.along;
    // The process point sits exactly on the longest belt, which every layout shares up to it.
    Vec point = FromEngine(splines[2].Evaluate(splines[2].Project(ToEngine(nominal))));
    for (int k = spot.section; k < 3; ++k) {
      double off = Distance(splines[k], point);
      if (off > 0.05) {
        std::cerr << "beltworks-content: floor " << i + 1 << " lies " << off << " off spline " << k + 1
                  << "\n";
        onSplines = false;
      }
    }
    Vec n = SideNormal(spot.section);
    Vec root = point + n * kProcessDistance;
    const FloorDesign& design = FloorDesigns()[i];
    Json& floor =
        Add(equipment, Nested(FloorTemplatePath(design.index), "Floor_" + std::to_string(design.index),
                              {root.x, 0, root.z}, {0, YawFacing(n * -1.0), 0}));
    Add(floor, MachineTrim(TradeOf(theme.index), design.archetype, theme.main, theme.accent));
  }
  return equipment;
}

Json BoxLine() {
  Json line = Node("Boxes", {-15, 0.06, -1.5});
  Add(line, Node("idleBoxPos"));
  Json places = Node("BoxList");
  for (int i = 0; i < 4; ++i) Add(places, Node("Place_" + std::to_string(i + 1), {-1.5, 0, 1.4 + 1.3 * i}));
  Add(line, places);
  Json bubble = ProductBubble({0, 2.4, 0});
  Add(line, bubble);
  return line;
}

Json Door(std::string_view name, Vec position, double width) {
  Json door = Node(name, position);
  AddComponent(door, {{"type", "Animator"}, {"controller", "Anim/Door"}});
  AddComponent(door, {{"type", "BoxCollider"},
                      {"isTrigger", true},
                      {"center", Arr({0, 1.5, 0})},
                      {"size", Arr({width + 1, 3, 4})}});
  AddComponent(door, {{"type", "DoorProxy"}});
  Add(door, Shape("Leaf", "box", {0, 1.2, 0}, {width, 2.4, 0.15}, "#B0BEC5"));
  Add(door, Shape("PostL", "box", {-width / 2 - 0.15, 1.4, 0}, {0.3, 2.8, 0.5}, "#5A616B"));
  Add(door, Shape("PostR", "box", {width / 2 + 0.15, 1.4, 0}, {0.3, 2.8, 0.5}, "#5A616B"));
  Add(door, Shape("Lintel", "box", {0, 2.9, 0}, {width + 0.6, 0.3, 0.5}, "#5A616B"));
  return door;
}

// Scaffolding where the second and the third belt section will run: the
// factory panel shows the first until floor 4 is built, then the second until floor 7 is.
Json Scaffold(std::string_view name, int section) {
  Vec a = kCorners[section], b = kCorners[section + 1];
  Vec mid = (a + b) * 0.5;
  Json site = Node(name, {mid.x, 0, mid.z}, {0, YawAlongX(Unit(b - a)), 0});
  double half = Length(b - a) / 2 - 1.5;
  for (int i = 0; i < 4; ++i) {
    double x = -half + 2 * half * i / 3.0;
    Add(site, Shape("Cone", "cone", {x, 0.35, 1.6}, {0.5, 0.7, 0.5}, "#FF8C1A"));
    Add(site, Shape("Stripe", "cylinder", {x, 0.38, 1.6}, {0.36, 0.08, 0.36}, "#FFFFFF"));
  }
  Add(site, Shape("Barrier", "box", {0, 0.8, 1.6}, {2 * half, 0.3, 0.15}, "#FFD43B"));
  for (double x : {-half / 2, half / 2}) {
    Add(site, Shape("Pole", "box", {x, 1.3, -1.6}, {0.2, 2.6, 0.2}, "#9EA7B3"));
    Add(site, Shape("Plank", "box", {x, 2.2, -1.6}, {2.4, 0.15, 0.5}, "#C69C6D"));
  }
  Add(site, Shape("Sign", "box", {0, 1.6, 1.6}, {1.6, 1.0, 0.1}, "#FFD43B"));
  Add(site, Shape("SignMark", "box", {0, 1.6, 1.66}, {0.8, 0.12, 0.02}, "#2B2D42", {0, 0, 45}));
  return site;
}

Json ConstructionSite() {
  Json site = Node("ConstructionSite");
  Add(site, Scaffold("Site_1", 1));
  Add(site, Scaffold("Site_2", 2));
  return site;
}

// One factory's scene: the shared layout with the machines in the factory's trims.
Json Layout(const Theme& theme, bool& onSplines) {
  Json root = Node(theme.mapName);
  Json factory = Node("Factory");
  Add(factory, Equipment(theme, onSplines));
  Add(factory, Conveyor());
  Add(factory, Splines());
  Add(factory, Arm());
  Add(factory, ArmPanel("RoboticArmLevelUp", {kArmPoint.x + 1.7, 4.2, kArmPoint.z}));
  Add(factory, Node("BlocksUI", {kArmPoint.x + 3.2, 2.5, kArmPoint.z}));
  Add(factory, Node("Props"));
  Add(factory, ConstructionSite());
  Add(root, factory);

  Json env = Node("Env");
  Add(env, BoxLine());
  Json car = Node("CarSpline");
  int i = 0;
  for (Vec p : {Vec{-27.6, 0.06, 33.4}, Vec{-27.6, 0.06, 14}, Vec{-33, 0.06, 4}, Vec{-62, 0.06, 4}})
    Add(car, Node("Node_" + std::to_string(i++), p));
  Add(env, car);
  Json doors = Node("Doors");
  Add(doors, Door("Door_1", {kWorkerDoorX, 0, kHall[3]}, 3.0));
  Add(doors, Door("Door_2", {kTruckGateX, 0, kHall[3]}, 4.4));
  Add(env, doors);
  Add(root, env);
  return root;
}

}  // namespace

void BeltSectionLengths(double (&out)[3]) {
  for (int s = 0; s < 3; ++s) {
    Vec d = Direction(s);
    Vec start = kCorners[s], end = kCorners[s + 1] - d * kBoxGap;
    start = s == 0 ? start - d * 0.8 : start + d * 0.9;
    out[s] = Length(end - start);
  }
}

bool FactoryTemplates(const std::vector<Theme>& themes, std::vector<std::pair<std::string, Json>>& out) {
  bool onSplines = true;
  out.push_back({"Factory/FactoryUI", FactoryPanelTemplate()});
  out.push_back({"Factory/Level UP UI", FloorPanelTemplate()});
  for (const FloorDesign& d : FloorDesigns()) out.push_back({FloorTemplatePath(d.index), FloorTemplate(d)});
  for (const Theme& t : themes) {
    std::string themePath = "Factory/Themes/Theme_" + std::to_string(t.index);
    out.push_back({themePath, HallTemplate(t)});
    Json factory = Layout(t, onSplines);
    Add(factory, Nested(themePath, "Theme"));
    out.push_back({"Factory/" + t.mapName, factory});
  }
  return onSplines;
}

}  // namespace content
