/*
 * Paints the CEO portraits and the lock and close icons and writes them as PNG files under the
 * atlas folder. A table of looks drives the portraits, and the row order gives the file numbers.
 * Every picture is a stack of signed distance shapes, negative inside, where a later fill covers
 * an earlier one. That is why hair is split into a part drawn before the head and a part drawn
 * after it.
 */
#include "ceo_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sprite_canvas.h"

namespace content {

namespace {

void Write(Writer& writer, const std::string& path, const SpriteCanvas& canvas) {
  writer.WriteBytes("Atlas/" + path + ".png", canvas.Png());
}

// A new style gets the plain cap from HairOnTop's default branch and nothing behind the head until
// HairBehind has a case for it.
enum class Hair { Short, Bun, Spiky, Long, Curly, Bald, Bob, Quiff };

// Colours are hex digits without '#', passed to Hex as they are. A beard takes the hair colour.
struct Look {
  const char* backdrop;
  const char* skin;
  const char* hair;
  Hair style;
  const char* suit;
  const char* tie;
  bool glasses;
  bool beard;
};

// One per CEO, in table order: a different backdrop, hair and suit each, so
// the portraits tell apart at a glance even at thumbnail size.
constexpr Look kLooks[] = {
    {"7FC8F8", "F6D2B8", "5A3825", Hair::Bun, "2E86DE", "FFD54A", true, false},
    {"FFB45C", "E0A47C", "2B2B3A", Hair::Short, "4A4E69", "E4572E", false, true},
    {"8EE3A0", "F2C9A6", "C0392B", Hair::Long, "8E44AD", "FFFFFF", false, false},
    {"FFD54A", "C68A62", "1F1A17", Hair::Curly, "34A853", "FFB45C", false, false},
    {"D1A3FF", "FBE0CC", "E8C15A", Hair::Bob, "E4572E", "2E86DE", true, false},
    {"FF9AC8", "B57450", "3B2A20", Hair::Spiky, "263238", "43C24A", false, false},
    {"7FF3E0", "F6D2B8", "B0B7C3", Hair::Quiff, "B8860B", "8E44AD", false, false},
    {"FFB199", "8D5A3B", "9AA0A8", Hair::Bald, "1B5FA8", "FFD54A", true, true},
};

// A stroke along an arc of the circle (centre, radius) below its centre
// from angle a0 to a1 (radians, 0 to the right, growing downwards).
double ArcSdf(Point p, Point centre, double radius, double a0, double a1, double width) {
  // Between the two angles the distance is measured to the circle, and beyond them to the nearer
  // end point, which rounds the ends. The width is half the stroke. Angles come from atan2, so a0
  // and a1 must lie in its range with a0 below a1. For centre (80, 82), radius 12 and width 2.4,
  // the point (80, 94) gives -2.4, the middle of the stroke.
  double a = std::atan2(p.y - centre.y, p.x - centre.x);
  if (a >= a0 && a <= a1) return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) - width;
  auto end = [&](double t) {
    return std::hypot(p.x - centre.x - radius * std::cos(t), p.y - centre.y - radius * std::sin(t)) - width;
  };
  return std::min(end(a0), end(a1));
}

void HairBehind(SpriteCanvas& c, const Look& l) {
  const Rgb hair = Hex(l.hair);
  if (l.style == Hair::Long) c.Fill([](Point p) { return RoundedBoxSdf(p, {80, 92}, {40, 44}, 26); }, hair);
  if (l.style == Hair::Bob) c.Fill([](Point p) { return RoundedBoxSdf(p, {80, 78}, {40, 34}, 26); }, hair);
  if (l.style == Hair::Bun) c.Fill([](Point p) { return CircleSdf(p, {80, 24}, 17); }, hair);
  if (l.style == Hair::Curly)
    for (int i = 0; i < 9; ++i) {
      // With y growing down, angles from pi to two pi run over the top of the head from one side
      // to the other. The fifth curl, at 1.5 pi, sits at (80, 30).
      double a = std::numbers::pi * (1.0 + static_cast<double>(i) / 8.0);
      Point at{80 + 38 * std::cos(a), 64 + 34 * std::sin(a)};
      c.Fill([=](Point p) { return CircleSdf(p, at, 15); }, hair);
    }
}

void HairOnTop(SpriteCanvas& c, const Look& l) {
  const Rgb hair = Hex(l.hair);
  // The cap of hair over the forehead, the head's top half.
  auto cap = [](Point p) { return std::max(EllipseSdf(p, {80, 66}, {36, 38}), p.y - 54); };
  // The cap is the part of an ellipse above y 54, since the larger of two distances is their
  // overlap. Bald is the one style without it.
  switch (l.style) {
    case Hair::Bald:
      // A fringe over the ears and a shine on the crown.
      for (double x : {47.0, 113.0}) c.Fill([=](Point p) { return EllipseSdf(p, {x, 56}, {7, 15}); }, hair);
      c.Fill([](Point p) { return EllipseSdf(p, {68, 42}, {9, 5}); }, Rgb{1, 1, 1}, 0.5);
      break;
    case Hair::Spiky:
      for (int i = 0; i < 5; ++i) {
        // Spikes are 24 wide but 13 apart, so they overlap into one mass, with tips at 20 and 26
        // in turn. The cap comes afterwards to cover their bases.
        double x = 54 + 13 * i;
        std::vector<Point> spike{{x - 11, 52}, {x + 2, 20.0 + (i % 2) * 6.0}, {x + 13, 52}};
        c.Fill([=](Point p) { return PolygonSdf(p, spike); }, hair);
      }
      c.Fill(cap, hair);
      break;
    case Hair::Quiff:
      c.Fill([](Point p) { return EllipseSdf(p, {88, 34}, {30, 14}); }, hair);
      c.Fill(cap, hair);
      break;
    default:
      c.Fill(cap, hair);
      break;
  }
}

void Portrait(Writer& writer, int n, const Look& l) {
  constexpr int kSize = 160;
  const Point centre{80, 80};
  SpriteCanvas c(kSize, kSize);
  auto disc = [&](Point p) { return CircleSdf(p, centre, 76); };
  c.Fill([&](Point p) { return CircleSdf(p, centre, 79); }, Hex("2B2B3A"));
  c.Fill(disc, [&](Point p) {
    // More white at the top, fading to the plain colour at the bottom edge.
    return Mix(Mix(Hex(l.backdrop), Rgb{1, 1, 1}, 0.35), Hex(l.backdrop), p.y / 160);
  });
  // Everything below stays inside the backdrop's circle.
  auto inside = [&](auto shape) { return [=](Point p) { return std::max(shape(p), disc(p)); }; };
  // Has to come before the suit and face, which cover all but its outer edge.
  HairBehind(c, l);
  const Rgb skin = Hex(l.skin);
  // The shoulders reach down to 164 + 46 = 210, past the canvas, so they are cut to the disc to
  // leave the dark rim whole.
  c.Fill(inside([](Point p) { return EllipseSdf(p, {80, 164}, {62, 46}); }), Hex(l.suit));
  c.Fill([](Point p) { return PolygonSdf(p, {{64, 118}, {96, 118}, {80, 142}}); }, Rgb{1, 1, 1});
  c.Fill(
      [](Point p) {
        return PolygonSdf(p, {{76, 122}, {84, 122}, {87, 150}, {80, 158}, {73, 150}});
      },
      Hex(l.tie));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {80, 110}, {11, 10}, 4); }, skin);
  // Drawn before the face, which hides their inner edges: the left ear spans 35 to 49 and the face
  // starts at 44.
  for (double x : {42.0, 118.0}) c.Fill([=](Point p) { return EllipseSdf(p, {x, 72}, {7, 10}); }, skin);
  c.Fill([](Point p) { return EllipseSdf(p, {80, 70}, {36, 40}); }, skin);
  // Keeps the part of the ellipse below y 96, so the beard covers the chin and the mouth, drawn
  // later, stays readable.
  if (l.beard)
    c.Fill([](Point p) { return std::max(EllipseSdf(p, {80, 76}, {36, 33}), 96 - p.y); }, Hex(l.hair));
  HairOnTop(c, l);
  const Rgb ink = Hex("2B2B3A");
  for (double x : {66.0, 94.0}) {
    c.Fill([=](Point p) { return EllipseSdf(p, {x, 70}, {4.5, 5.5}); }, ink);
    c.Fill([=](Point p) { return CircleSdf(p, {x + 1.5, 68}, 1.6); }, Rgb{1, 1, 1});
    c.Fill([=](Point p) { return EllipseSdf(p, {x - 4, 84}, {6, 3.5}); }, Hex("FF8A80"), 0.45);
  }
  // The absolute distance to a circle gives a ring, here from 9.2 to 12.8. The bridge spans 76 to
  // 84 and so overlaps both rings, whose near edges are at 78.8 and 81.2.
  if (l.glasses) {
    for (double x : {66.0, 94.0})
      c.Fill([=](Point p) { return std::fabs(CircleSdf(p, {x, 70}, 11)) - 1.8; }, ink);
    c.Fill([](Point p) { return RoundedBoxSdf(p, {80, 69}, {4, 1.5}, 1); }, ink);
  }
  // With y growing down these angles pass through the lowest point of the circle, which makes a
  // smile.
  c.Fill([](Point p) { return ArcSdf(p, {80, 82}, 12, 0.5, std::numbers::pi - 0.5, 2.4); }, Hex("B03A2E"));
  std::string name = std::to_string(n);
  // Pads to two digits, so 1 becomes ceo_01 and 10 stays ceo_10.
  Write(writer, "UI/ceo_" + std::string(n < 10 ? "0" : "") + name, c);
}

// A padlock: white body over a dark outline, readable on the grey cover.
void Lock(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  const Rgb ink = Hex("2B2B3A");
  // A ring cut off at y 52. The grey pass repeats it with 5 instead of 9, leaving an outline of 4.
  // The body starts at 64 - 26 = 38 and is painted later, so it hides the cut ends.
  c.Fill([](Point p) { return std::max(std::fabs(CircleSdf(p, {48, 38}, 20)) - 9, p.y - 52); }, ink);
  c.Fill(
      [](Point p) {
        return std::max(std::fabs(CircleSdf(p, {48, 38}, 20)) - 5, p.y - 52);
      },
      Hex("B0B7C3"));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 64}, {32, 26}, 8); }, ink);
  c.Fill(
      [](Point p) {
        return RoundedBoxSdf(p, {48, 64}, {28, 22}, 6);
      },
      [](Point p) { return Mix(Hex("FFE36B"), Hex("F29A18"), Clamp01((p.y - 42) / 44)); });
  c.Fill([](Point p) { return CircleSdf(p, {48, 60}, 6); }, ink);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 70}, {2.5, 8}, 2); }, ink);
  Write(writer, "Icons/lock", c);
}

// A white cross on a red round button.
void Close(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  const Point centre{48, 46};
  // The same circle 5 pixels lower shows as a dark lip under the button.
  c.Fill([](Point p) { return CircleSdf(p, {48, 51}, 44); }, Hex("A8322A"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, 44); },
         [](Point p) { return Mix(Hex("FF7A6E"), Hex("E4572E"), Clamp01((p.y - 4) / 84)); });
  auto bar = [&](double sx) {
    return [=](Point p) {
      // Turns the point into axes along and across a diagonal, so an upright box formula draws a
      // slanted bar. For sx 1, points with equal x and y offsets have v 0 and lie on its centre
      // line, and sx -1 gives the other diagonal.
      double u = (p.x - centre.x + sx * (p.y - centre.y)) / std::sqrt(2.0);
      double v = (sx * (p.x - centre.x) - (p.y - centre.y)) / std::sqrt(2.0);
      return RoundedBoxSdf({u, v}, {0, 0}, {22, 6}, 5);
    };
  };
  // Both outlines go first. Painting one bar completely before the other would draw a dark edge
  // across the cross.
  for (double sx : {1.0, -1.0}) c.Fill([&](Point p) { return bar(sx)(p) - 3; }, Hex("8A2A22"));
  for (double sx : {1.0, -1.0}) c.Fill(bar(sx), Rgb{1, 1, 1});
  Write(writer, "Icons/close", c);
}

}  // namespace

void WriteCeoSprites(Writer& writer) {
  int n = 0;
  // Counts up before the call, so the first row is number 1. Moving a row changes which file its
  // portrait goes to.
  for (const Look& look : kLooks) Portrait(writer, ++n, look);
  Lock(writer);
  Close(writer);
}

}  // namespace content
