/*
 * Paints 256 pixel pictures of the floor machines and the products and hands them to the writer as
 * PNG bytes. Machines are composed by hand from a few shapes chosen by archetype. Products come
 * from their 3D model: its parts are flattened to 2D, scaled to fit and painted from far to near.
 * Both go through signed distance shapes, negative inside, and a later fill covers an earlier one,
 * so the order of calls is the order of layers.
 */
#include "announcement_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "floor_templates.h"
#include "product_models.h"
#include "sprite_canvas.h"

namespace content {

namespace {

constexpr int kSize = 256;

// Accepts a colour with or without a leading '#', since Hex is given the digits alone.
Rgb Colour(const std::string& hex) { return Hex(hex.c_str() + (hex.starts_with('#') ? 1 : 0)); }

Rgb Darker(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// A shape seen from the front: a signed distance in canvas pixels.
using Shape = SpriteCanvas::Field;

// A face with a dark rim and a light top, so each part reads on its own.
void Solid(SpriteCanvas& c, const Shape& shape, Rgb colour, double top, double bottom) {
  // Taking 3 off the distance grows the shape by 3 pixels, and the second fill leaves just that
  // ring showing as the rim. The face runs from a quarter white at top to 0.85 brightness at
  // bottom, so the two must differ or the division breaks down.
  c.Fill([&](Point p) { return shape(p) - 3.0; }, Darker(colour, 0.55));
  c.Fill(shape, [&](Point p) {
    return Mix(Mix(colour, Rgb{1, 1, 1}, 0.25), Darker(colour, 0.85), Clamp01((p.y - top) / (bottom - top)));
  });
}

// The soft floor shadow the picture stands on.
void Ground(SpriteCanvas& c, double y, double halfWidth) {
  c.Shadow([&](Point p) { return EllipseSdf(p, {kSize / 2.0, y}, {halfWidth, 12}); }, Rgb{0, 0, 0}, 0.25, 10);
}

// Turns the sampled point, not the shape, so the shape appears turned the other way. At 90 degrees
// a point right of the centre is looked up below it, which on a canvas with y down shows the shape
// turned counter-clockwise.
Point Rotate(Point p, Point centre, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, s = std::sin(a), co = std::cos(a);
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return {centre.x + dx * co - dy * s, centre.y + dx * s + dy * co};
}

// One model part seen from the front (-z) or, for a product lying flat, from
// above with its front at the bottom; in model units, y up.
struct Flat {
  std::string mesh;
  Point centre;
  Point half;
  double spin;  // degrees about the view axis
  // Matters for cones alone: their tip points down instead of up.
  bool flipped;
  // Drawn as an ellipse, whatever the mesh.
  bool round;
  Rgb colour;
  double depth;  // larger is farther from the viewer
};

// True within a degree of a quarter turn either way: -90 gives |90 - 90| = 0.
bool Tipped(const Part& part) { return std::abs(std::abs(part.rotation.x) - 90.0) < 1.0; }

// A part tipped about x shows its z size as height, and a tipped cylinder turns its round end to
// the viewer. A half turn about x counts as upside down.
Flat FromFront(const Part& part) {
  const bool tipped = Tipped(part);
  return {part.mesh,
          {part.position.x, part.position.y},
          {part.scale.x / 2, (tipped ? part.scale.z : part.scale.y) / 2},
          part.rotation.z,
          std::abs(std::abs(part.rotation.x) - 180.0) < 1.0,
          part.mesh == "sphere" || (part.mesh == "cylinder" && tipped),
          Colour(part.color),
          part.position.z};
}

// An upright cylinder or cone shows its round base from here, so the cone is renamed and needs no
// flip. Depth is the negated height, which puts higher parts nearer the viewer.
Flat FromAbove(const Part& part) {
  const bool tipped = Tipped(part);
  const bool upright = part.mesh == "cylinder" || part.mesh == "cone";
  return {part.mesh == "cone" ? "cylinder" : part.mesh,
          {part.position.x, -part.position.z},
          {part.scale.x / 2, (tipped ? part.scale.y : part.scale.z) / 2},
          part.rotation.y,
          false,
          part.mesh == "sphere" || (upright && !tipped),
          Colour(part.color),
          -part.position.y};
}

struct Bounds {
  // Starts inside out, so the first part sets all four sides.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
};

Bounds BoundsOf(const std::vector<Flat>& parts) {
  Bounds b;
  for (const Flat& f : parts) {
    // A spun part counts with its longer half both ways, whatever the angle: halves of 3 and 1
    // become 3 and 3.
    const double r = std::max(f.half.x, f.half.y);
    const double ex = f.spin == 0.0 ? f.half.x : r, ey = f.spin == 0.0 ? f.half.y : r;
    b.minX = std::min(b.minX, f.centre.x - ex), b.maxX = std::max(b.maxX, f.centre.x + ex);
    b.minY = std::min(b.minY, f.centre.y - ey), b.maxY = std::max(b.maxY, f.centre.y + ey);
  }
  return b;
}

void DrawProduct(Writer& writer, int factory, int level) {
  const std::vector<Part> model = ProductParts(factory, level);
  std::vector<Flat> front, above;
  for (const Part& p : model) front.push_back(FromFront(p)), above.push_back(FromAbove(p));
  // A product much lower than it is deep (a board, a shirt) reads only from above.
  const bool flat = BoundsOf(front).Height() < 0.5 * BoundsOf(above).Height();
  // Height in the view from above is the model's depth. A product 0.3 high and 1 deep is below
  // half and uses that view, while 0.6 high keeps the front. Taken by reference, so the sort below
  // reorders the chosen list in place.
  std::vector<Flat>& parts = flat ? above : front;
  const Bounds b = BoundsOf(parts);
  // Fits the longer side into 200 pixels with 28 left at each edge for the rim and shadow. A model
  // 2 wide and 1 high gets 100 pixels per unit.
  const double scale = (kSize - 56.0) / std::max(b.Width(), b.Height());
  const Point mid{(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
  auto toCanvas = [&](Point m) {
    // The model's y grows upwards and the canvas y downwards, hence the minus.
    return Point{kSize / 2.0 + (m.x - mid.x) * scale, kSize / 2.0 - (m.y - mid.y) * scale};
  };

  SpriteCanvas c(kSize, kSize);
  Ground(c, toCanvas({0, b.minY}).y + 2, b.Width() * scale * 0.45);
  // Far parts first.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Flat& a, const Flat& b) { return a.depth > b.depth; });
  // Nearer parts paint over farther ones. The sort is stable, so parts at equal depth keep the
  // order of the model.
  for (const Flat& f : parts) {
    const Point centre = toCanvas(f.centre);
    // At least 4 pixels each way, so a thin part stays visible and the gradient in Solid has a
    // height to divide by.
    const Point half{std::max(f.half.x * scale, 4.0), std::max(f.half.y * scale, 4.0)};
    Shape shape;
    if (f.round)
      shape = [=](Point p) { return EllipseSdf(Rotate(p, centre, f.spin), centre, half); };
    else if (f.mesh == "cone")
      shape = [=](Point p) {
        // On the canvas -1 is up, so an unflipped cone has its tip above the centre.
        const double tip = f.flipped ? 1.0 : -1.0;
        const std::vector<Point> tri{{centre.x, centre.y + tip * half.y},
                                     {centre.x - half.x, centre.y - tip * half.y},
                                     {centre.x + half.x, centre.y - tip * half.y}};
        return PolygonSdf(Rotate(p, centre, f.spin), tri);
      };
    else
      shape = [=](Point p) {
        // The corner radius may not exceed either half size, so small parts get rounder corners
        // than 10 would give.
        return RoundedBoxSdf(Rotate(p, centre, f.spin), centre, half, std::min({half.x, half.y, 10.0}));
      };
    Solid(c, shape, f.colour, centre.y - half.y, centre.y + half.y);
  }
  writer.WriteBytes("Atlas/UI/" + std::to_string(factory) + "_" + std::to_string(level) + ".png", c.Png());
}

// Captures by value, because the returned shape outlives the arguments.
Shape Box(Point centre, Point half, double radius) {
  return [=](Point p) { return RoundedBoxSdf(p, centre, half, radius); };
}

// The floor machine: its body by kind, painted in the floor's accent, on a base plate.
void DrawEquipment(Writer& writer, const FloorDesign& d) {
  // The last two numbers given to Solid are the shape's own top and bottom and must follow its
  // centre and half size: 112 with 90 gives 22 and 202. Bodies end at 202, the top of the base
  // plate.
  const Rgb body = Hex("8FA3B8"), accent = Colour(std::string(d.accent)), dark = Hex("4A5568");
  const Rgb gold = Hex("FFC531");
  const double cx = kSize / 2.0;
  SpriteCanvas c(kSize, kSize);
  Ground(c, 226, 100);
  Solid(c, Box({cx, 214}, {104, 12}, 8), dark, 202, 226);
  // There is no default, so an archetype without a case would get a bare base plate.
  switch (d.archetype) {
    case Archetype::Press:
    case Archetype::Drill: {
      Solid(c, Box({cx, 112}, {72, 90}, 14), body, 22, 202);
      Solid(c, Box({cx, 60}, {48, 22}, 8), accent, 38, 82);
      Solid(c, Box({cx, 126}, {10, 40}, 4), dark, 86, 166);
      if (d.archetype == Archetype::Press)
        Solid(c, Box({cx, 176}, {44, 16}, 6), accent, 160, 192);
      else
        Solid(
            c,
            [=](Point p) {
              return PolygonSdf(p, {{cx - 26, 160}, {cx + 26, 160}, {cx, 198}});
            },
            accent, 160, 198);
      break;
    }
    case Archetype::Turret:
      Solid(c, Box({cx, 160}, {80, 42}, 30), body, 118, 202);
      Solid(c, Box({cx + 64, 100}, {62, 12}, 8), dark, 88, 112);
      Solid(
          c,
          [=](Point p) {
            return CircleSdf(p, {cx, 118}, 52);
          },
          accent, 66, 170);
      Solid(
          c,
          [=](Point p) {
            return CircleSdf(p, {cx, 118}, 16);
          },
          gold, 102, 134);
      break;
    case Archetype::Gate:
    case Archetype::Laser: {
      const bool laser = d.archetype == Archetype::Laser;
      // The one number that sets body height: from 36 the laser's centre is 119 and its half
      // height 83, from 90 the gate's are 146 and 56.
      const double top = laser ? 36 : 90;
      Solid(c, Box({cx, (top + 202) / 2}, {laser ? 60.0 : 92.0, (202 - top) / 2}, 16), body, top, 202);
      Solid(c, Box({cx, top + 10}, {laser ? 64.0 : 96.0, 12}, 8), accent, top - 2, top + 22);
      if (laser) {
        Solid(
            c,
            [=](Point p) {
              return CircleSdf(p, {cx, 110}, 28);
            },
            accent, 82, 138);
        c.Fill([=](Point p) { return CircleSdf(p, {cx, 110}, 12); }, Rgb{1, 1, 1}, 0.9);
      } else {
        Solid(c, Box({cx, 146}, {62, 28}, 8), Hex("2B2D42"), 118, 174);
        c.Fill(Box({cx - 16, 140}, {30, 6}, 3), accent);
      }
      break;
    }
    case Archetype::Tesla:
      Solid(c, Box({cx, 140}, {52, 62}, 20), body, 78, 202);
      Solid(
          c,
          [=](Point p) {
            return PolygonSdf(p, {{cx - 56, 84}, {cx + 56, 84}, {cx, 44}});
          },
          accent, 44, 84);
      Solid(
          c,
          [=](Point p) {
            return CircleSdf(p, {cx, 36}, 20);
          },
          gold, 16, 56);
      for (double y : {110.0, 140.0, 170.0}) c.Fill(Box({cx, y}, {54, 4}, 2), accent);
      break;
  }
  writer.WriteBytes("Atlas/UI/Equipment" + std::to_string(d.index) + ".png", c.Png());
}

}  // namespace

// Machines are drawn once for all factories. Factories and levels count from 1 in the file names,
// and a count of 0 leaves just the machines.
void WriteAnnouncementSprites(Writer& writer, int factoryCount) {
  for (const FloorDesign& d : FloorDesigns()) DrawEquipment(writer, d);
  for (int factory = 1; factory <= factoryCount; ++factory)
    for (int level = 1; level <= kProductLevels; ++level) DrawProduct(writer, factory, level);
}

}  // namespace content
