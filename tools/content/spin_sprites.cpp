#include "spin_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sprite_canvas.h"

namespace content {

namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kOutline = Hex("2B2D42");
// The slices' faces, in wheel order; alternating warm and cool so neighbours stand apart.
const Rgb kSlices[] = {Hex("FFB21E"), Hex("3FA7F5"), Hex("F2683C"), Hex("6BD37A"),
                       Hex("FFD54A"), Hex("8E7CF0"), Hex("F25C8A"), Hex("36C5C0")};

// Degrees clockwise from twelve o'clock, in [0, 360).
double ClockAngle(Point p, Point centre) {
  const double a = std::atan2(p.x - centre.x, centre.y - p.y) * 180.0 / kPi;
  return a < 0 ? a + 360.0 : a;
}

// The wheel divided into `slices` pieces, slice 0 centred on twelve o'clock.
void Wheel(Writer& writer, int slices) {
  constexpr int kSize = 512;
  const Point centre{256, 256};
  SpriteCanvas c(kSize, kSize);
  c.Shadow([&](Point p) { return CircleSdf(p, {centre.x, centre.y + 8}, 246); }, Rgb{0, 0, 0}, 0.35, 8.0);
  c.Fill([&](Point p) { return CircleSdf(p, centre, 248); }, kOutline);
  c.Fill([&](Point p) { return CircleSdf(p, centre, 242); },
         [&](Point p) { return Mix(Hex("FFE58A"), Hex("D98A12"), Clamp01((p.y - 14) / 484)); });
  const double width = 360.0 / slices;
  c.Fill([&](Point p) { return CircleSdf(p, centre, 212); },
         [&](Point p) {
           const int slice = static_cast<int>(std::fmod(ClockAngle(p, centre) + width / 2, 360.0) / width);
           const double r = std::hypot(p.x - centre.x, p.y - centre.y);
           // Lighter toward the hub, as if lit from the front.
           return Mix(Mix(kSlices[slice % 8], Rgb{1, 1, 1}, 0.35), kSlices[slice % 8], Clamp01(r / 212));
         });
  // Thin dark spokes between the slices.
  for (int i = 0; i < slices; ++i) {
    const double a = (i + 0.5) * width * kPi / 180.0;
    const Point tip{centre.x + 212 * std::sin(a), centre.y - 212 * std::cos(a)};
    c.Fill(
        [&](Point p) {
          const double dx = tip.x - centre.x, dy = tip.y - centre.y;
          const double t =
              std::clamp(((p.x - centre.x) * dx + (p.y - centre.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
          return std::hypot(p.x - centre.x - t * dx, p.y - centre.y - t * dy) - 2.5;
        },
        kOutline, 0.55);
  }
  // The rim's lights, one on each spoke and one in each slice's middle.
  for (int i = 0; i < slices * 2; ++i) {
    const double a = i * width / 2 * kPi / 180.0;
    const Point bulb{centre.x + 227 * std::sin(a), centre.y - 227 * std::cos(a)};
    c.Fill([&](Point p) { return CircleSdf(p, bulb, 8); }, Hex("B8470F"));
    c.Fill([&](Point p) { return CircleSdf(p, bulb, 6); }, i % 2 ? Hex("FFF8D6") : Rgb{1, 1, 1});
  }
  writer.WriteBytes("Atlas/Spin/wheel.png", c.Png());
}

// The pointer over twelve o'clock: a red drop with its tip at the bottom.
void Pointer(Writer& writer) {
  SpriteCanvas c(96, 128);
  const std::vector<Point> drop{{18, 40}, {78, 40}, {48, 122}};
  auto shape = [&](Point p) { return std::min(CircleSdf(p, {48, 40}, 32), PolygonSdf(p, drop)); };
  c.Shadow([&](Point p) { return shape({p.x, p.y - 5}); }, Rgb{0, 0, 0}, 0.35, 5.0);
  c.Fill([&](Point p) { return shape(p) - 3; }, kOutline);
  c.Fill(shape, [](Point p) { return Mix(Hex("FF7B6B"), Hex("D62828"), Clamp01((p.y - 8) / 110)); });
  c.Fill([](Point p) { return CircleSdf(p, {48, 40}, 12); }, Rgb{1, 1, 1});
  writer.WriteBytes("Atlas/Spin/pointer.png", c.Png());
}

// The hub that holds the wheel on its axle.
void Hub(Writer& writer) {
  SpriteCanvas c(128, 128);
  c.Shadow([](Point p) { return CircleSdf(p, {64, 69}, 52); }, Rgb{0, 0, 0}, 0.35, 6.0);
  c.Fill([](Point p) { return CircleSdf(p, {64, 64}, 56); }, kOutline);
  c.Fill(
      [](Point p) {
        return CircleSdf(p, {64, 64}, 51);
      },
      [](Point p) { return Mix(Hex("FFE58A"), Hex("D98A12"), Clamp01((p.y - 13) / 102)); });
  c.Fill(
      [](Point p) {
        return CircleSdf(p, {64, 64}, 36);
      },
      [](Point p) { return Mix(Hex("FFF8D6"), Hex("FFB21E"), Clamp01((p.y - 28) / 72)); });
  writer.WriteBytes("Atlas/Spin/hub.png", c.Png());
}

// A small wheel of four colours for the top panel's button.
void SpinIcon(Writer& writer) {
  SpriteCanvas c(96, 96);
  const Point centre{48, 48};
  c.Fill([&](Point p) { return CircleSdf(p, centre, 42); }, kOutline);
  c.Fill([&](Point p) { return CircleSdf(p, centre, 37); },
         [&](Point p) {
           return kSlices[static_cast<int>(std::fmod(ClockAngle(p, centre) + 22.5, 360.0) / 45.0)];
         });
  c.Fill([&](Point p) { return CircleSdf(p, centre, 10); }, kOutline);
  c.Fill([&](Point p) { return CircleSdf(p, centre, 7); }, Hex("FFE58A"));
  const std::vector<Point> pointer{{38, 2}, {58, 2}, {48, 20}};
  c.Fill([&](Point p) { return PolygonSdf(p, pointer) - 2; }, kOutline);
  c.Fill([&](Point p) { return PolygonSdf(p, pointer); }, Hex("D62828"));
  writer.WriteBytes("Atlas/Icons/spin.png", c.Png());
}

// A desk calendar page with a red header and a tick for the day claimed.
void CalendarIcon(Writer& writer) {
  SpriteCanvas c(96, 96);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 52}, {38, 36}, 10) - 3; }, kOutline);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 52}, {38, 36}, 10); }, Hex("FFFDF4"));
  c.Fill([](Point p) { return std::max(RoundedBoxSdf(p, {48, 52}, {38, 36}, 10), p.y - 34); }, Hex("E4572E"));
  for (double x : {30.0, 66.0}) {
    c.Fill([&](Point p) { return RoundedBoxSdf(p, {x, 18}, {5, 11}, 4) - 2; }, kOutline);
    c.Fill([&](Point p) { return RoundedBoxSdf(p, {x, 18}, {5, 11}, 4); }, Hex("B0B7C3"));
  }
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      c.Fill(
          [&](Point p) {
            return RoundedBoxSdf(p, {28.0 + col * 20, 50.0 + row * 18}, {6, 5}, 2);
          },
          row == 1 && col == 2 ? Hex("34A853") : Hex("C9CED8"));
  writer.WriteBytes("Atlas/Icons/calendar.png", c.Png());
}

}  // namespace

void WriteSpinSprites(Writer& writer) {
  Wheel(writer, 8);
  Pointer(writer);
  Hub(writer);
  SpinIcon(writer);
  CalendarIcon(writer);
}

}  // namespace content
