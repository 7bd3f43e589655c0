/*
 * Draws three 96-pixel icons in code and writes them as PNG files. Each icon function paints its
 * own canvas from distance fields, which are negative inside a shape, so subtracting a few pixels
 * grows the shape into an outline. Later fills cover earlier ones, so the order runs from outline
 * to face to detail. WriteMissionSprites runs the three in turn; they share no state beyond the
 * constants and the stroke helpers.
 */
#include "mission_sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sprite_canvas.h"

namespace content {

namespace {

constexpr int kSize = 96;
const Rgb kOutline = Hex("2B2D42");

// A stroke of width w from a to b, as a distance field.
double SegmentSdf(Point p, Point a, Point b, double w) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Projects p onto the line from a to b and clamps to its ends, which gives the stroke round
  // caps. The two points must differ, or this divides zero by zero.
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy) - w / 2;
}

// A tick from left to right, as a distance field.
double TickSdf(Point p, Point left, Point bottom, Point right, double w) {
  return std::min(SegmentSdf(p, left, bottom, w), SegmentSdf(p, bottom, right, w));
}

// A clipboard with two ticked lines and a third still open.
void MissionIcon(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 52}, {32, 38}, 8) - 3; }, kOutline);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 52}, {32, 38}, 8); }, Hex("C8863A"));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 55}, {25, 30}, 4); }, Hex("FFFDF4"));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 15}, {16, 7}, 4) - 2; }, kOutline);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 15}, {16, 7}, 4); }, Hex("9AA3B5"));
  for (int line = 0; line < 3; ++line) {
    // The lines sit at y 38, 54 and 70. Since y grows downward, a tick's low point is y + 5.
    const double y = 38 + line * 16;
    if (line < 2)
      c.Fill([&](Point p) { return TickSdf(p, {29, y}, {34, y + 5}, {42, y - 5}, 4.5); }, Hex("34A853"));
    else
      c.Fill([&](Point p) { return RoundedBoxSdf(p, {35, y}, {5, 5}, 1.5); }, Hex("9AA3B5"));
    c.Fill([&](Point p) { return RoundedBoxSdf(p, {58, y}, {12, 2.5}, 2.5); }, Hex("5C6478"));
  }
  // The mission hint shows it too.
  for (const char* path : {"Atlas/Icons/mission.png", "Atlas/UI/tip_mission.png"})
    writer.WriteBytes(path, c.Png());
}

// A golden cup with handles on a dark stand.
void AchievementIcon(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  auto handles = [](Point p) {
    // The absolute value turns each disc into a ring around its radius of 12, here from 8 to 16
    // pixels.
    return std::min(std::abs(CircleSdf(p, {22, 34}, 12)) - 4, std::abs(CircleSdf(p, {74, 34}, 12)) - 4);
  };
  const std::vector<Point> cup{{24, 14}, {72, 14}, {68, 46}, {56, 60}, {40, 60}, {28, 46}};
  const std::vector<Point> stem{{43, 58}, {53, 58}, {56, 72}, {40, 72}};
  auto gold = [](Point p) { return Mix(Hex("FFE58A"), Hex("F2A516"), Clamp01((p.y - 14) / 50)); };
  // One outline for the cup and handles together, so no dark line parts them. The cup's face must
  // come after the stem, since it hides the top of the stem's outline.
  c.Fill([&](Point p) { return std::min(handles(p), PolygonSdf(p, cup)) - 3; }, kOutline);
  c.Fill(handles, Hex("F2A516"));
  c.Fill([&](Point p) { return PolygonSdf(p, stem) - 3; }, kOutline);
  c.Fill([&](Point p) { return PolygonSdf(p, stem); }, gold);
  c.Fill([&](Point p) { return PolygonSdf(p, cup); }, gold);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 80}, {22, 8}, 3) - 3; }, kOutline);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 80}, {22, 8}, 3); }, Hex("6B4A2B"));
  const std::vector<Point> star{{48, 22}, {52, 31}, {61, 31}, {54, 37}, {57, 46},
                                {48, 40}, {39, 46}, {42, 37}, {35, 31}, {44, 31}};
  c.Fill([&](Point p) { return PolygonSdf(p, star); }, Rgb{1, 1, 1}, 0.9);
  for (const char* path : {"Atlas/Icons/achievement.png", "Atlas/UI/tip_achievement.png"})
    writer.WriteBytes(path, c.Png());
}

void TickIcon(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  c.Fill([](Point p) { return CircleSdf(p, {48, 48}, 42); }, Hex("1E7E34"));
  // Four pixels smaller than the dark disc, which stays visible as a rim.
  c.Fill(
      [](Point p) {
        return CircleSdf(p, {48, 48}, 38);
      },
      [](Point p) { return Mix(Hex("6BD37A"), Hex("34A853"), Clamp01((p.y - 10) / 76)); });
  c.Fill([](Point p) { return TickSdf(p, {28, 50}, {42, 64}, {68, 34}, 11); }, Rgb{1, 1, 1});
  writer.WriteBytes("Atlas/Icons/tick.png", c.Png());
}

}  // namespace

void WriteMissionSprites(Writer& writer) {
  MissionIcon(writer);
  AchievementIcon(writer);
  TickIcon(writer);
}

}  // namespace content
