#include "fly_reward_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sprite_canvas.h"

namespace content {

namespace {

constexpr int kIcon = 96;

void Write(Writer& writer, const char* path, const SpriteCanvas& canvas) {
  writer.WriteBytes(std::string("Atlas/") + path + ".png", canvas.Png());
}

// A point on a circle, the angle in degrees clockwise from the right (y runs down).
Point OnCircle(Point centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// Auto-collect: a coin inside a circling arrow on a green disc, so it reads
// apart from the plain coin of the cash.
void AutoCollectIcon(Writer& writer) {
  SpriteCanvas c(kIcon, kIcon);
  const Point centre{48, 48};
  c.Fill([&](Point p) { return CircleSdf(p, centre, 44); }, Hex("1E6B2A"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, 39); },
         [](Point p) { return Mix(Hex("7BE07F"), Hex("2E9E45"), Clamp01((p.y - 9) / 78)); });
  // The arrow runs clockwise round three quarters of the disc; its head sits on the gap.
  constexpr double kRing = 29.0, kWidth = 7.0;
  const std::vector<Point> gap{centre, OnCircle(centre, 60, -95), OnCircle(centre, 60, -10)};
  auto ring = [&](Point p) {
    return std::max(std::abs(CircleSdf(p, centre, kRing)) - kWidth / 2, -PolygonSdf(p, gap));
  };
  const std::vector<Point> head{OnCircle(centre, kRing - 10, -12), OnCircle(centre, kRing + 10, -12),
                                OnCircle(centre, kRing, 14)};
  auto arrow = [&](Point p) { return std::min(ring(p), PolygonSdf(p, head)); };
  c.Fill([&](Point p) { return arrow(p) - 2.5; }, Hex("145220"));
  c.Fill(arrow, Rgb{1, 1, 1});
  // The coin in the middle.
  c.Fill([&](Point p) { return CircleSdf(p, centre, 17); }, Hex("B8660F"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, 14.5); },
         [](Point p) { return Mix(Hex("FFE36B"), Hex("F29A18"), Clamp01((p.y - 34) / 28)); });
  c.Fill([&](Point p) { return CircleSdf(p, centre, 9); }, Hex("E8A21F"));
  c.Fill([&](Point p) { return EllipseSdf(p, {43, 42}, {4, 2.5}); }, Rgb{1, 1, 1}, 0.7);
  for (const char* path : {"Icons/auto_collect", "UI/Bonus_5B"}) Write(writer, path, c);
}

// The flying bonus's body: a glossy sky-blue bubble carried by two white
// wings; the offer's icon sits in the bubble.
void FlyBonus(Writer& writer) {
  constexpr int kWidth = 220, kHeight = 160;
  SpriteCanvas c(kWidth, kHeight);
  const Point centre{110, 84};
  constexpr double kRadius = 62.0;
  // A wing of three rounded feathers fanning up and out from the bubble's side,
  // the top one longest.
  auto wing = [&](double side) {
    return [=](Point p) {
      double d = 1e9;
      for (int i = 0; i < 3; ++i) {
        const double len = 36.0 - 7.0 * i, tilt = (38.0 - 20.0 * i) * std::numbers::pi / 180.0;
        const Point root{centre.x + side * (kRadius - 14.0), centre.y - 22.0 + 14.0 * i};
        const Point mid{root.x + side * len * std::cos(tilt), root.y - len * std::sin(tilt)};
        // The point in the feather's own frame, its long axis along the tilt.
        const double dx = (p.x - mid.x) * side, dy = p.y - mid.y;
        const Point local{mid.x + dx * std::cos(tilt) - dy * std::sin(tilt),
                          mid.y + dx * std::sin(tilt) + dy * std::cos(tilt)};
        d = std::min(d, EllipseSdf(local, mid, {len, 10.0 - i}));
      }
      return d;
    };
  };
  for (double side : {-1.0, 1.0}) {
    c.Shadow(wing(side), Rgb{0, 0, 0}, 0.25, 4.0);
    c.Fill([&](Point p) { return wing(side)(p) - 3.0; }, Hex("8AA4C8"));
    c.Fill(wing(side), [](Point p) { return Mix(Rgb{1, 1, 1}, Hex("DCE8F7"), Clamp01((p.y - 40) / 50)); });
  }
  c.Shadow([&](Point p) { return CircleSdf(p, {centre.x, centre.y + 5}, kRadius); }, Rgb{0, 0, 0}, 0.3, 6.0);
  c.Fill([&](Point p) { return CircleSdf(p, centre, kRadius); }, Hex("FFD54A"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, kRadius - 5); },
         [&](Point p) {
           return Mix(Hex("BDEBFF"), Hex("4FA8E8"), Clamp01((p.y - centre.y + kRadius) / (2 * kRadius)));
         });
  c.Fill([&](Point p) { return EllipseSdf(p, {centre.x - 22, centre.y - 34}, {20, 9}); }, Rgb{1, 1, 1}, 0.6);
  Write(writer, "Main/fly_bonus", c);
}

}  // namespace

void WriteFlyRewardSprites(Writer& writer) {
  AutoCollectIcon(writer);
  FlyBonus(writer);
}

}  // namespace content
