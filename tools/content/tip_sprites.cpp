/*
 * Paints 96 by 96 pixel sprites from signed-distance shapes and gives them to the Writer as PNG
 * bytes. Layers go on back to front: first a dark silhouette a few pixels larger than the shape,
 * then the shape, then its details, so the order of the Fill calls matters. Chest returns its
 * canvas instead of writing it, because the golden one is saved under two names. Several of these
 * names appear as sprite paths in tip_window_templates.cpp and must change together with them.
 */
#include "tip_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sprite_canvas.h"

namespace content {

namespace {

constexpr int kSize = 96;
const Rgb kOutline = Hex("2B2D42");

// A paint blending from `top` at y0 to `bottom` at y1 and flat beyond them; y0 and y1 must differ.
// With 6 and 86, a pixel at y 46 gets t = 40 / 80 = 0.5. The lambda copies its arguments, so the
// paint may outlive them.
SpriteCanvas::Paint Vertical(Rgb top, Rgb bottom, double y0, double y1) {
  return [=](Point p) { return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0))); };
}

void Write(Writer& writer, const std::string& name, const SpriteCanvas& c) {
  writer.WriteBytes("Atlas/UI/" + name + ".png", c.Png());
}

// A speech bubble with an exclamation mark: something worth knowing.
void HintIcon(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  const std::vector<Point> tail{{30, 70}, {50, 74}, {24, 90}};
  // The smaller of two distances is the union of the shapes. The tail's two upper corners lie
  // inside the circle, so no seam shows where they join.
  auto bubble = [&](Point p) { return std::min(CircleSdf(p, {48, 44}, 38), PolygonSdf(p, tail)); };
  // Subtracting 3 moves the edge out by 3 pixels; the next fill covers all but that rim.
  c.Fill([&](Point p) { return bubble(p) - 3; }, kOutline);
  c.Fill(bubble, Vertical(Hex("6FC3FF"), Hex("2E86DE"), 6, 86));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 36}, {7, 17}, 6); }, Rgb{1, 1, 1});
  c.Fill([](Point p) { return CircleSdf(p, {48, 64}, 7.5); }, Rgb{1, 1, 1});
  Write(writer, "tip!03", c);
}

// A wooden chest, closed, with iron bands and a gold lock; `gold` paints it
// golden with coins heaped on the lid and a glow behind.
SpriteCanvas Chest(bool gold) {
  SpriteCanvas c(kSize, kSize);
  const Rgb wood = gold ? Hex("F2A516") : Hex("B5702E");
  const Rgb woodDark = gold ? Hex("C47412") : Hex("7A4520");
  const Rgb band = gold ? Hex("FFF1B8") : Hex("5C6478");
  if (gold) c.Shadow([](Point p) { return CircleSdf(p, {48, 50}, 36); }, Hex("FFE58A"), 0.9, 12);
  auto body = [](Point p) { return RoundedBoxSdf(p, {48, 64}, {36, 20}, 4); };
  // A domed lid: the upper half of an ellipse over a straight rim.
  auto lidShape = [](Point p) {
    // The larger of two distances is the intersection: p.y - 40 is negative only above y 40, which
    // cuts off the ellipse's lower half.
    return std::min(RoundedBoxSdf(p, {48, 43}, {36, 8}, 3),
                    std::max(EllipseSdf(p, {48, 40}, {36, 18}), p.y - 40));
  };
  // Body and lid are outlined as one union, so no line falls between them here; the thin bar at y
  // 51 draws that seam after both are filled.
  c.Fill([&](Point p) { return std::min(body(p), lidShape(p)) - 3; }, kOutline);
  c.Fill(body, Vertical(wood, woodDark, 46, 84));
  c.Fill(lidShape, Vertical(Mix(wood, Rgb{1, 1, 1}, 0.25), wood, 22, 50));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 51}, {36, 2}, 1); }, kOutline);
  for (double x : {24.0, 72.0})
    c.Fill([=](Point p) { return RoundedBoxSdf(p, {x, 56}, {4, 28}, 1.5); }, band);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 56}, {8, 10}, 2.5) - 2; }, kOutline);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 56}, {8, 10}, 2.5); }, Hex("FFD23F"));
  c.Fill([](Point p) { return CircleSdf(p, {48, 54}, 2.6); }, kOutline);
  if (gold) {
    for (Point coin : {Point{34, 26}, Point{50, 21}, Point{64, 27}, Point{42, 18}}) {
      c.Fill([=](Point p) { return EllipseSdf(p, coin, {10, 6}) - 2; }, Hex("B8660F"));
      c.Fill(
          [=](Point p) {
            return EllipseSdf(p, coin, {10, 6});
          },
          Vertical(Hex("FFF4C2"), Hex("FFC93C"), coin.y - 6, coin.y + 6));
    }
    for (Point spark : {Point{14, 20}, Point{84, 16}, Point{86, 48}}) {
      // Eight corners alternate between tips 7 pixels out and notches 2 pixels out on both axes,
      // which gives a four-pointed star.
      const std::vector<Point> star{{spark.x, spark.y - 7}, {spark.x + 2, spark.y - 2},
                                    {spark.x + 7, spark.y}, {spark.x + 2, spark.y + 2},
                                    {spark.x, spark.y + 7}, {spark.x - 2, spark.y + 2},
                                    {spark.x - 7, spark.y}, {spark.x - 2, spark.y - 2}};
      c.Fill([&](Point p) { return PolygonSdf(p, star); }, Rgb{1, 1, 1});
    }
  }
  return c;
}

// The lucky wheel: eight coloured slots, a hub and the pointer on top.
void WheelIcon(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  const Point centre{48, 52};
  const Rgb slots[] = {Hex("E4572E"), Hex("FFC93C"), Hex("34A853"), Hex("2E86DE")};
  c.Fill([&](Point p) { return CircleSdf(p, centre, 40); }, kOutline);
  c.Fill([&](Point p) { return CircleSdf(p, centre, 36); },
         [&](Point p) {
           // atan2 plus pi runs from 0 to 2 pi, clockwise from the left because y points down.
           // Straight above the centre it is pi / 2, which gives slot 2. An angle of exactly 2 pi
           // would give 8, which the % 8 folds back to slot 0.
           const double a = std::atan2(p.y - centre.y, p.x - centre.x) + std::numbers::pi;
           const int slot = static_cast<int>(a / (std::numbers::pi / 4)) % 8;
           return slots[slot % 4];
         });
  c.Fill([&](Point p) { return CircleSdf(p, centre, 9); }, kOutline);
  c.Fill([&](Point p) { return CircleSdf(p, centre, 6); }, Rgb{1, 1, 1});
  const std::vector<Point> pointer{{38, 4}, {58, 4}, {48, 22}};
  c.Fill([&](Point p) { return PolygonSdf(p, pointer) - 2.5; }, kOutline);
  c.Fill([&](Point p) { return PolygonSdf(p, pointer); }, Rgb{1, 1, 1});
  Write(writer, "tip_spin", c);
}

}  // namespace

void WriteTipSprites(Writer& writer) {
  HintIcon(writer);
  Write(writer, "chest_16", Chest(false));
  // Painted once and encoded for both names, so the two sprites are identical.
  const SpriteCanvas treasure = Chest(true);
  for (const char* name : {"Upgrade_Treasure", "tip_golditem"}) Write(writer, name, treasure);
  WheelIcon(writer);
}

}  // namespace content
