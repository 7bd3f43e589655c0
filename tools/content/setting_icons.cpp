/*
 * Draws five icons from signed distance functions, which are negative inside a shape and positive
 * outside, and writes each as a PNG. Shapes are joined with min, cut with max, and grown by
 * subtracting a constant. Later fills cover earlier ones, so each function paints from back to
 * front.
 */
#include "setting_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "sprite_canvas.h"

namespace content {

namespace {

// The shapes use literal coordinates on this 96-pixel grid with y pointing down, so changing the
// size alone would not scale them.
constexpr int kSize = 96;
constexpr Point kCentre{48, 48};
const Rgb kDark = Hex("2B2D42");

void Write(Writer& writer, const std::string& name, const SpriteCanvas& c) {
  writer.WriteBytes("Atlas/Icons/" + name + ".png", c.Png());
}

// p turned by -angle degrees about the centre.
Point Turned(Point p, double degrees) {
  // Turning the sample point back has the effect of turning the shape forward. At 90 degrees the
  // point (77, 48) maps to (48, 19), the middle of the upright tooth, so a tooth appears on the
  // right.
  const double a = -degrees * std::numbers::pi / 180.0;
  const double x = p.x - kCentre.x, y = p.y - kCentre.y;
  return {kCentre.x + x * std::cos(a) - y * std::sin(a), kCentre.y + x * std::sin(a) + y * std::cos(a)};
}

// The part of a ring right of the centre line x0: a sound wave.
double WaveSdf(Point p, Point centre, double radius, double width, double x0) {
  // The band reaches width to either side of the radius: 18 and 4 give 14 to 22 from the centre.
  // The second term cuts away whatever lies left of x0.
  return std::max(std::abs(CircleSdf(p, centre, radius)) - width, x0 - p.x);
}

void Gear(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  c.Fill([](Point p) { return CircleSdf(p, kCentre, 46); }, Hex("222A47"), 0.92);
  auto cog = [](Point p) {
    double d = CircleSdf(p, kCentre, 24);
    // Each tooth spans y = 10 to 28 before turning, and the body's edge is at 24, so they overlap
    // by 4 and leave no seam.
    for (int i = 0; i < 8; ++i) d = std::min(d, RoundedBoxSdf(Turned(p, i * 45.0), {48, 19}, {7, 9}, 2.5));
    // The hole is cut last, from body and teeth together.
    return std::max(d, -CircleSdf(p, kCentre, 10));
  };
  c.Fill(cog, Rgb{1, 1, 1});
  Write(writer, "gear", c);
}

void Music(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  const std::vector<Point> beam{{36, 22}, {78, 12}, {78, 24}, {36, 34}};
  auto note = [&](Point p) {
    double d = PolygonSdf(p, beam);
    d = std::min(d, RoundedBoxSdf(p, {38, 48}, {3.5, 26}, 1.5));
    d = std::min(d, RoundedBoxSdf(p, {76, 40}, {3.5, 26}, 1.5));
    d = std::min(d, EllipseSdf(p, {28, 74}, {13, 10}));
    return std::min(d, EllipseSdf(p, {66, 66}, {13, 10}));
  };
  // The same shape grown by 3 is painted first and leaves a white rim. In the reverse order it
  // would hide the note.
  c.Fill([&](Point p) { return note(p) - 3.0; }, Rgb{1, 1, 1});
  c.Fill(note, Hex("7E57C2"));
  Write(writer, "music", c);
}

void Sound(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  const std::vector<Point> speaker{{12, 36}, {30, 36}, {52, 16}, {52, 80}, {30, 60}, {12, 60}};
  auto shape = [&](Point p) {
    double d = PolygonSdf(p, speaker) - 2.0;
    // The waves start at x = 56, just right of the speaker, whose edge at 52 is grown to 54.
    d = std::min(d, WaveSdf(p, {50, 48}, 18, 4, 56));
    return std::min(d, WaveSdf(p, {50, 48}, 34, 4, 56));
  };
  c.Fill([&](Point p) { return shape(p) - 3.0; }, Rgb{1, 1, 1});
  c.Fill(shape, Hex("2E86DE"));
  Write(writer, "sound", c);
}

void Vibration(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  auto waves = [](Point p) {
    // Starts far outside any shape, so the first min replaces it.
    double d = 1e9;
    for (double x : {14.0, 82.0}) d = std::min(d, RoundedBoxSdf(p, {x, 48}, {3, 16}, 3));
    for (double x : {4.0, 92.0}) d = std::min(d, RoundedBoxSdf(p, {x, 48}, {2.5, 9}, 2.5));
    return d;
  };
  c.Fill(waves, Hex("E4572E"));
  c.Fill([](Point p) { return RoundedBoxSdf(p, kCentre, {22, 38}, 8); }, kDark);
  c.Fill([](Point p) { return RoundedBoxSdf(p, {48, 45}, {16, 28}, 3); }, Hex("8FD0FF"));
  c.Fill([](Point p) { return CircleSdf(p, {48, 79}, 3.5); }, Rgb{1, 1, 1});
  Write(writer, "vibration", c);
}

void Language(Writer& writer) {
  SpriteCanvas c(kSize, kSize);
  c.Fill([](Point p) { return CircleSdf(p, kCentre, 44); }, Hex("1E6FB8"));
  c.Fill([](Point p) { return CircleSdf(p, kCentre, 40); },
         [](Point p) { return Mix(Hex("6EC6FF"), Hex("2E86DE"), Clamp01((p.y - 8) / 80)); });
  auto lines = [](Point p) {
    const double inside = CircleSdf(p, kCentre, 40);
    double d = std::abs(EllipseSdf(p, kCentre, {17, 40})) - 2.5;
    d = std::min(d, std::abs(p.x - 48) - 2.5);
    for (double y : {30.0, 48.0, 66.0}) d = std::min(d, std::abs(p.y - y) - 2.5);
    // The straight lines have no ends of their own, so this clips them to the inner disc.
    return std::max(d, inside);
  };
  c.Fill(lines, Rgb{1, 1, 1}, 0.9);
  Write(writer, "language", c);
}

}  // namespace

// The file names are fixed in each function and must match the sprite paths used by the window
// templates.
void WriteSettingIcons(Writer& writer) {
  Gear(writer);
  Music(writer);
  Sound(writer);
  Vibration(writer);
  Language(writer);
}

}  // namespace content
