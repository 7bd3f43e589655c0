#include "hall_template.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "hall_layout.h"
#include "hall_props.h"

namespace content {

namespace {

constexpr double kFarWallHeight = 5.0;   // the south and west walls, seen from inside
constexpr double kNearWallHeight = 1.0;  // the north and east walls, which the camera looks over
constexpr const char* kMarking = "#FFD43B";
constexpr const char* kLaneWhite = "#F2F4F7";

// A flat strip on the floor from a to b (markings and lanes).
Json Strip(std::string_view name, Vec a, Vec b, double width, std::string_view color, double y = 0.015) {
  Vec mid = (a + b) * 0.5;
  return Shape(name, "box", {mid.x, y, mid.z}, {Length(b - a), 0.01, width}, color,
               {0, YawAlongX(Unit(b - a)), 0});
}

// The outline of a w x d rectangle on the floor centred at c.
void Outline(Json& hall, std::string_view name, Vec c, double w, double d, std::string_view color) {
  Vec corners[4] = {{c.x - w / 2, 0, c.z - d / 2},
                    {c.x + w / 2, 0, c.z - d / 2},
                    {c.x + w / 2, 0, c.z + d / 2},
                    {c.x - w / 2, 0, c.z + d / 2}};
  for (int i = 0; i < 4; ++i) Add(hall, Strip(name, corners[i], corners[(i + 1) % 4], 0.16, color));
}

// Safety lines beside every belt section, the hatched box line places and the
// worker's and the truck's spots, so the floor reads as a working hall.
void AddMarkings(Json& hall) {
  for (int s = 0; s < 3; ++s) {
    Vec a = kCorners[s], b = kCorners[s + 1];
    Vec d = Unit(b - a), side{-d.z, 0, d.x};
    for (double k : {-1.0, 1.0})
      Add(hall, Strip("BeltLine", a + side * (1.55 * k) + d * 0.6, b + side * (1.55 * k) - d * 0.6, 0.14,
                      kMarking));
  }
  for (int s = 1; s < 4; ++s) {
    Vec place{kCorners[s].x - 1.5, 0, kCorners[s].z + 3.35};
    Outline(hall, "BoxPlaceLine", place, 2.6, 6.2, kMarking);
    for (int i = 0; i < 5; ++i)
      Add(hall, Shape("Hatch", "box", {place.x, 0.012, place.z - 2.4 + 1.2 * i}, {2.3, 0.01, 0.25}, "#2B2D42",
                      {0, 45, 0}));
  }
  Outline(hall, "LoadingSpot", {-22, 0, 43}, 2.4, 2.4, kMarking);
  Outline(hall, "RestSpot", {-22, 0, 55}, 2.0, 2.0, kLaneWhite);
  Outline(hall, "TruckBay", {kTruckGateX, 0, 33.4}, 3.6, 9.0, kLaneWhite);
  // The truck lane's dashes from the gate down to the bay.
  for (double z = 40; z < kHall[3] - 1; z += 3)
    Add(hall, Strip("LaneDash", {kTruckGateX, 0, z}, {kTruckGateX, 0, z + 1.4}, 0.18, kLaneWhite));
}

// Windows along a far wall's inner face: frame, pane and sill each.
void AddWindows(Json& hall, bool south, const std::string& glass, const std::string& frame) {
  double from = south ? kHall[0] + 5 : kHall[2] + 5, to = south ? kHall[1] - 4 : kHall[3] - 5;
  for (double t = from; t + 3.5 <= to; t += 7.5) {
    if (!south && std::fabs(t + 1.75 - kExitGateZ) < 6) continue;  // not over the exit gate
    double c = t + 1.75;
    Vec at = south ? Vec{c, 3.2, kHall[2] + 0.27} : Vec{kHall[0] + 0.27, 3.2, c};
    Vec size = south ? Vec{3.6, 2.0, 0.06} : Vec{0.06, 2.0, 3.6};
    Add(hall, Shape("WindowFrame", "box", at, size, frame));
    Vec pane = at + (south ? Vec{0, 0, 0.04} : Vec{0.04, 0, 0});
    Add(hall, Shape("Pane", "box", pane, south ? Vec{3.3, 1.7, 0.04} : Vec{0.04, 1.7, 3.3}, glass));
    Vec sill = at + Vec{0, -1.1, 0} + (south ? Vec{0, 0, 0.12} : Vec{0.12, 0, 0});
    Add(hall, Shape("Sill", "box", sill, south ? Vec{3.9, 0.14, 0.3} : Vec{0.3, 0.14, 3.9}, frame));
  }
}

// Two pipes along the top of the south wall, brackets and drops to the floor.
void AddPipes(Json& hall, const std::string& color) {
  double length = kHall[1] - kHall[0] - 2, mid = (kHall[0] + kHall[1]) / 2;
  for (double y : {4.3, 3.7})
    Add(hall, Shape("Pipe", "cylinder", {mid, y, kHall[2] + 0.65}, {0.36, length, 0.36}, color, {0, 0, 90}));
  for (double x = kHall[0] + 6; x < kHall[1] - 2; x += 12) {
    Add(hall, Shape("PipeBracket", "box", {x, 4.0, kHall[2] + 0.5}, {0.2, 1.0, 0.5}, "#5A616B"));
    Add(hall, Shape("PipeDrop", "cylinder", {x + 1.2, 1.85, kHall[2] + 0.65}, {0.3, 3.7, 0.3}, color));
    Add(hall, Shape("Valve", "cylinder", {x + 1.2, 1.2, kHall[2] + 0.95}, {0.55, 0.12, 0.55}, "#E4572E",
                    {90, 0, 0}));
  }
}

// A lamp post with its pool of light on the floor.
void AddLamp(Json& hall, Vec p, const std::string& pool, const std::string& lamp) {
  Json post = Node("Lamp", p);
  Add(post, Shape("Pool", "cylinder", {0, 0.008, 0}, {4.2, 0.01, 4.2}, pool));
  Add(post, Shape("Foot", "cylinder", {0, 0.1, 0}, {0.6, 0.2, 0.6}, "#3A4048"));
  Add(post, Shape("Pole", "cylinder", {0, 1.7, 0}, {0.16, 3.4, 0.16}, "#5A616B"));
  Add(post, Shape("Head", "box", {0, 3.45, 0}, {0.9, 0.25, 0.5}, "#3A4048"));
  Add(post, Shape("Bulb", "box", {0, 3.3, 0}, {0.7, 0.06, 0.36}, lamp));
  Add(hall, post);
}

void AddWalls(Json& hall, const std::string& main, const std::string& accent, const std::string& neon) {
  auto wall = [&](std::string_view name, double x, double z, double sizeX, double sizeZ, double height) {
    Add(hall, Solid(Shape(name, "box", {x, height / 2, z}, {sizeX, height, sizeZ}, main)));
    Add(hall, Shape("WallCap", "box", {x, height + 0.06, z}, {sizeX + 0.1, 0.12, sizeZ + 0.1},
                    neon.empty() ? accent : neon));
  };
  const double w = kHall[0], e = kHall[1], s = kHall[2], n = kHall[3];
  wall("WallS", (w + e) / 2, s, e - w, 0.5, kFarWallHeight);
  // The west wall leaves the truck its way out.
  wall("WallW", w, (s + kExitGateZ - 3.5) / 2, 0.5, kExitGateZ - 3.5 - s, kFarWallHeight);
  wall("WallW", w, (kExitGateZ + 3.5 + n) / 2, 0.5, n - kExitGateZ - 3.5, kFarWallHeight);
  wall("WallE", e, (s + n) / 2, 0.5, n - s, kNearWallHeight);
  // The north wall with the worker's door and the truck gate in it; the doorways stay walkable.
  const double gaps[][2] = {
      {w, kTruckGateX - 2.6}, {kTruckGateX + 2.6, kWorkerDoorX - 1.8}, {kWorkerDoorX + 1.8, e}};
  for (const auto& g : gaps) wall("WallN", (g[0] + g[1]) / 2, n, g[1] - g[0], 0.5, kNearWallHeight);
  for (double z : {kExitGateZ - 3.5, kExitGateZ + 3.5})
    Add(hall, Solid(Shape("GatePost", "box", {w, kFarWallHeight / 2, z}, {0.9, kFarWallHeight + 0.4, 0.9},
                          accent)));
  // Pilasters along the far walls, the corners included.
  for (double x = w; x <= e + 0.01; x += 10)
    Add(hall, Solid(Shape("Pillar", "box", {x, kFarWallHeight / 2 + 0.2, s}, {1.0, kFarWallHeight + 0.4, 1.0},
                          accent)));
  for (double z = s + 10; z <= n - 5; z += 10)
    if (std::fabs(z - kExitGateZ) > 5)
      Add(hall, Solid(Shape("Pillar", "box", {w, kFarWallHeight / 2 + 0.2, z},
                            {1.0, kFarWallHeight + 0.4, 1.0}, accent)));
  for (Vec c : {Vec{w, 0, n}, Vec{e, 0, n}, Vec{e, 0, s}})
    Add(hall, Solid(Shape("Pillar", "box", {c.x, 0.8, c.z}, {1.0, 1.6, 1.0}, accent)));
}

}  // namespace

std::string Mix(const std::string& a, const std::string& b, double t) {
  auto channel = [](const std::string& hex, int i) {
    return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16);
  };
  char out[8];
  int c[3];
  for (int i = 0; i < 3; ++i)
    c[i] = static_cast<int>(std::lround(channel(a, i) * (1 - t) + channel(b, i) * t));
  std::snprintf(out, sizeof out, "#%02X%02X%02X", c[0], c[1], c[2]);
  return out;
}

bool IsColor(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

Json Solid(Json shape) {
  AddObstacle(shape);
  return shape;
}

Json HallTemplate(const Theme& t) {
  std::string main = IsColor(t.main) ? t.main : "#F4C542";
  std::string accent = IsColor(t.accent) ? t.accent : "#E4572E";
  std::string belt = IsColor(t.belt) ? t.belt : "#3B4C6B";
  const Mood& m = t.mood;
  const bool neon = IsColor(m.neon);
  const Trade trade = TradeOf(t.index);
  Json hall = Node("Theme");
  AddComponent(hall, {{"type", "RenderEnvironment"},
                      {"towardSun", Arr({m.towardSun[0], m.towardSun[1], m.towardSun[2]})},
                      {"sun", m.sun},
                      {"sky", m.sky},
                      {"ground", m.ground},
                      {"shadowStrength", Num(m.shadowStrength)}});
  auto tint = [&](const std::string& c) { return m.floorMix > 0 ? Mix(c, m.floorTint, m.floorMix) : c; };
  // A thin slab under the ground, so a tap on empty ground hits something (and closes open panels).
  Json& ground =
      Add(hall, Shape("Ground", "plane", {-10, -0.01, 30}, {160, 1, 180}, tint(Mix(main, "#6B8E4E", 0.55))));
  AddComponent(ground, {{"type", "BoxCollider"}, {"center", Arr({0, -0.05, 0})}, {"size", Arr({1, 0.1, 1})}});
  AddHallFloor(hall, trade, main, m);
  std::string wallColor = Mix(main, "#FFFFFF", 0.25);
  AddWalls(hall, wallColor, accent, neon ? m.neon : std::string());
  AddWallFinish(hall, trade, wallColor, accent);
  AddWindows(hall, true, tint(Mix("#A8D8F0", m.sky, 0.3)), "#F2F4F7");
  AddWindows(hall, false, tint(Mix("#A8D8F0", m.sky, 0.3)), "#F2F4F7");
  AddPipes(hall, neon ? m.neon : Mix(accent, "#9EA7B3", 0.5));
  // Walkways between the machines, in the accent colour unless they are neon.
  std::string walk = neon ? m.neon : Mix(accent, "#FFFFFF", 0.35);
  Add(hall, Shape("Walk_1", "box", {-7, 0.01, 3.2}, {22, 0.02, 1.2}, walk));
  Add(hall, Shape("Walk_2", "box", {-22, 0.01, 38}, {1.2, 0.02, 36}, walk));
  // Plinths under each belt section, in the belt colour.
  for (int s = 0; s < 3; ++s) {
    Vec a = kCorners[s], b = kCorners[s + 1];
    Vec mid = (a + b) * 0.5;
    Add(hall, Shape("Plinth_" + std::to_string(s + 1), "box", {mid.x, 0.03, mid.z},
                    {Length(b - a) + 1, 0.06, 2.6}, belt, {0, YawAlongX(Unit(b - a)), 0}));
  }
  AddMarkings(hall);
  std::string pool = neon ? Mix(m.neon, "#262B45", 0.55) : tint(Mix(main, "#FFF6D5", 0.8));
  for (Vec p : {Vec{4, 0, 4.5}, Vec{-12, 0, 8}, Vec{-26, 0, 24}, Vec{-19, 0, 50}, Vec{-3, 0, 24},
                Vec{14, 0, 4}, Vec{-35, 0, 40}, Vec{8, 0, 46}})
    AddLamp(hall, p, pool, neon ? "#FFFFFF" : "#FFF3B0");
  // The factory's sign beside the arm.
  Add(hall, Shape("SignPost", "cylinder", {6.5, 1.5, -4}, {0.25, 3, 0.25}, "#5A616B"));
  Add(hall, Shape("SignBoard", "box", {6.5, 3.3, -4}, {3.4, 1.4, 0.2}, accent, {0, 35, 0}));
  Add(hall, Shape("SignBand", "box", {6.5, 3.3, -4.11}, {2.8, 0.3, 0.02}, main, {0, 35, 0}));
  // Giant copies of the factory's own products stand about the hall.
  struct Statue {
    int level;
    Vec position;
    double scale, yaw;
  };
  const Statue statues[] = {{3, {10, 0, -9}, 3.0, 30},  {6, {11, 0, 16}, 3.5, -20},
                            {10, {5, 0, 32}, 3.0, 200}, {8, {-37, 0, 26}, 3.0, 90},
                            {1, {14, 0, 52}, 2.5, 10},  {5, {-1, 0, 10}, 2.5, 60}};
  for (const Statue& s : statues) {
    Json pedestal = Node("Statue", s.position, {0, s.yaw, 0});
    Add(pedestal, Shape("Pedestal", "cylinder", {0, 0.2, 0}, {s.scale * 1.1, 0.4, s.scale * 1.1}, accent));
    Add(pedestal, Nested("Props/Models/" + std::to_string(t.index) + "-" + std::to_string(s.level), "Model",
                         {0, 0.4, 0}, {}, {s.scale, s.scale, s.scale}));
    Add(hall, pedestal);
  }
  AddTradeProps(hall, trade, accent);
  // The worker's break corner beside his rest place.
  Add(hall, Shape("Bench", "box", {-25, 0.45, 57.5}, {2.6, 0.12, 0.8}, "#C69C6D"));
  for (double x : {-26.1, -23.9})
    Add(hall, Shape("BenchLeg", "box", {x, 0.2, 57.5}, {0.12, 0.4, 0.7}, "#5A616B"));
  Add(hall, Shape("Cooler", "box", {-20.6, 0.9, 58.8}, {0.8, 1.8, 0.7}, "#F2F4F7"));
  Add(hall, Shape("CoolerJug", "cylinder", {-20.6, 2.1, 58.8}, {0.5, 0.6, 0.5}, "#7FD1F7"));
  return hall;
}

}  // namespace content
