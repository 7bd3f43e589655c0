#include "ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>

#include "engine/font/font.h"
#include "engine/resources/resources.h"
#include "sprite_canvas.h"

namespace content {

namespace {

struct Border {
  int left, bottom, right, top;
};

void WriteSprite(Writer& writer, const std::string& path, const SpriteCanvas& canvas,
                 std::optional<Border> border = std::nullopt) {
  writer.WriteBytes("Atlas/" + path + ".png", canvas.Png());
  if (border)
    writer.Write("Atlas/" + path + ".json",
                 {{"border", Json::array({border->left, border->bottom, border->right, border->top})}});
}

// Top-lit shading of the tintable sprites: white at the top, a little darker below.
SpriteCanvas::Paint Gradient(double top, double bottom, double y0, double y1) {
  return [=](Point p) {
    double v = top + (bottom - top) * Clamp01((p.y - y0) / (y1 - y0));
    return Rgb{v, v, v};
  };
}

// The panels' body: a darker rim around a softly shaded face, kPanel pixels
// square. The borders take the corner and a little straight edge.
constexpr int kPanel = 80;
constexpr double kPanelRadius = 32.0;
constexpr int kPanelBorder = 36;

void PanelBody(SpriteCanvas& c, Point centre) {
  constexpr double kHalf = kPanel / 2.0, kRim = 3.0;
  c.Fill(
      [&](Point p) {
        return RoundedBoxSdf(p, centre, {kHalf, kHalf}, kPanelRadius);
      },
      Rgb{0.78, 0.78, 0.78});
  c.Fill(
      [&](Point p) {
        return RoundedBoxSdf(p, centre, {kHalf - kRim, kHalf - kRim}, kPanelRadius - kRim);
      },
      Gradient(1.0, 0.9, centre.y - kHalf + kRim, centre.y + kHalf - kRim));
}

void Panel(Writer& writer) {
  SpriteCanvas c(kPanel, kPanel);
  PanelBody(c, {kPanel / 2.0, kPanel / 2.0});
  Border b{kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
  WriteSprite(writer, "Common/panel", c, b);
}

// The same panel over a soft shadow that falls a little below it, for
// panels floating over the busy factory. The margins around the body hold
// the shadow; the borders cover margin and corner.
void PanelShadow(Writer& writer) {
  constexpr int kMargin = 12, kBelow = 18;
  SpriteCanvas c(kPanel + 2 * kMargin, kPanel + kMargin + kBelow);
  const Point centre{kMargin + kPanel / 2.0, kMargin + kPanel / 2.0};
  constexpr double kHalf = kPanel / 2.0 - 1.0;
  c.Shadow(
      [&](Point p) {
        return RoundedBoxSdf(p, {centre.x, centre.y + 5}, {kHalf, kHalf}, kPanelRadius);
      },
      Rgb{0, 0, 0}, 0.4, 8.0);
  PanelBody(c, centre);
  Border b{kMargin + kPanelBorder, kBelow + kPanelBorder, kMargin + kPanelBorder, kMargin + kPanelBorder};
  WriteSprite(writer, "Common/panel_shadow", c, b);
}

// A big toy button: a face with a glossy top band standing on a darker lip.
// The face is kept below white so the gloss still shows once tinted.
void Button(Writer& writer) {
  constexpr int kWidth = 96, kFace = 96, kLip = 8;
  constexpr double kRadius = 30.0;
  SpriteCanvas c(kWidth, kFace + kLip);
  const Point half{kWidth / 2.0, kFace / 2.0};  // the face's centre is its half size
  const Point lip{half.x, half.y + kLip};
  c.Fill([&](Point p) { return RoundedBoxSdf(p, lip, half, kRadius); }, Rgb{0.55, 0.55, 0.55});
  c.Fill([&](Point p) { return RoundedBoxSdf(p, half, half, kRadius); }, Gradient(0.92, 0.8, 0, kFace));
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {half.x, 24}, {half.x - 9, 14}, 14); }, Rgb{1, 1, 1}, 0.45);
  Border b{34, 34 + kLip, 34, 34};
  WriteSprite(writer, "Common/button", c, b);
}

// A plain white ring for round gauges: an Image tints it and fills it
// radially, so one sprite draws both the track and the part that is left.
void Ring(Writer& writer) {
  constexpr int kSize = 200;
  constexpr double kOuter = 98.0, kWidth = 18.0;
  const Point centre{kSize / 2.0, kSize / 2.0};
  SpriteCanvas c(kSize, kSize);
  c.Fill([&](Point p) { return std::fabs(CircleSdf(p, centre, kOuter - kWidth / 2)) - kWidth / 2; },
         Rgb{1, 1, 1});
  WriteSprite(writer, "Common/ring", c);
}

// The coverage of a bold glyph centred at `centre` with its ink `height` pixels tall:
// drawn four times finer, widened by `bold` pixels, averaged back down.
class GlyphMask {
 public:
  GlyphMask(const bw::engine::Font& font, char32_t codepoint, double height, double bold, int size,
            Point centre)
      : size_(size), coverage_(static_cast<size_t>(size) * static_cast<size_t>(size), 0.0) {
    constexpr int kFine = 4;
    int glyph = font.GlyphIndex(codepoint);
    // A probe at 100 pixels gives the ink height per pixel of em size.
    bw::engine::GlyphBitmap probe = font.Rasterize(glyph, 100);
    if (probe.height == 0) return;
    int pixelSize = static_cast<int>(std::lround(100.0 * height * kFine / probe.height));
    bw::engine::GlyphBitmap bmp = font.Rasterize(glyph, pixelSize);
    const int grow = static_cast<int>(std::lround(bold * kFine));
    const int w = bmp.width + 2 * grow, h = bmp.height + 2 * grow;
    std::vector<uint8_t> ink(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int y = 0; y < bmp.height; ++y)
      for (int x = 0; x < bmp.width; ++x) {
        if (bmp.pixels[static_cast<size_t>(y * bmp.width + x)] < 128) continue;
        for (int dy = -grow; dy <= grow; ++dy)
          for (int dx = -grow; dx <= grow; ++dx)
            if (dx * dx + dy * dy <= grow * grow)
              ink[static_cast<size_t>((y + grow + dy) * w + x + grow + dx)] = 1;
      }
    // Fine pixel (fx, fy) lands on canvas pixel ((fx + left) / kFine, (fy + top) / kFine).
    const int left = static_cast<int>(std::lround(centre.x * kFine)) - w / 2;
    const int top = static_cast<int>(std::lround(centre.y * kFine)) - h / 2;
    for (int fy = 0; fy < h; ++fy)
      for (int fx = 0; fx < w; ++fx) {
        if (!ink[static_cast<size_t>(fy * w + fx)]) continue;
        if (fx + left < 0 || fy + top < 0) continue;
        int x = (fx + left) / kFine, y = (fy + top) / kFine;
        if (x >= size || y >= size) continue;
        coverage_[static_cast<size_t>(y * size + x)] += 1.0 / (kFine * kFine);
      }
  }

  double At(Point p, Point shift = {}) const {
    int x = static_cast<int>(std::floor(p.x - shift.x)), y = static_cast<int>(std::floor(p.y - shift.y));
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return 0.0;
    return coverage_[static_cast<size_t>(y * size_ + x)];
  }

 private:
  int size_;
  std::vector<double> coverage_;
};

// A gold coin: a dark rim, a raised edge, a recessed face and an embossed "$".
void Coin(Writer& writer, const bw::engine::Font& font) {
  constexpr int kSize = 96;
  const Point centre{kSize / 2.0, kSize / 2.0};
  SpriteCanvas c(kSize, kSize);
  auto disc = [&](double r) { return [=](Point p) { return CircleSdf(p, centre, r); }; };
  auto vertical = [](Rgb top, Rgb bottom, double y0, double y1) {
    return [=](Point p) { return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0))); };
  };
  c.Fill(disc(46), Hex("B8660F"));
  c.Fill(disc(42.5), vertical(Hex("FFE36B"), Hex("F29A18"), 6, 90));
  c.Fill(disc(34), Hex("D9861A"));
  c.Fill(disc(31.5), vertical(Hex("FFC93C"), Hex("FFE58A"), 16, 80));
  GlyphMask dollar(font, U'$', 44.0, 2.0, kSize, {centre.x, centre.y + 0.5});
  // A light copy just below the dark glyph makes it read as pressed in.
  const Rgb light = Hex("FFF4C2"), dark = Hex("C47412");
  c.Cover([&](Point p) { return dollar.At(p, {0, 1.5}); }, [&](Point) { return light; });
  c.Cover([&](Point p) { return dollar.At(p); }, [&](Point) { return dark; });
  c.Fill([&](Point p) { return EllipseSdf(p, {30, 24}, {9, 5}); }, Rgb{1, 1, 1}, 0.7);
  for (const char* path : {"Icons/coin", "Icons/coin_02", "UI/coin_02"}) WriteSprite(writer, path, c);
}

// A cut gem: a dark outline around six facets in shades of blue, and a glint.
void Diamond(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  // Corners: the table's two ends, the girdle's ends and its two inner points, the tip.
  const Point tl{27, 14}, tr{69, 14}, gl{5, 38}, gr{91, 38}, il{32, 38}, ir{64, 38}, tip{48, 88};
  const std::vector<Point> outline{tl, tr, gr, tip, gl};
  c.Fill([&](Point p) { return PolygonSdf(p, outline) - 2.0; }, Hex("174EA6"));
  auto inner = [&](Point p) { return PolygonSdf(p, outline) + 2.0; };
  struct Facet {
    std::vector<Point> corners;
    const char* colour;
  };
  const Facet facets[] = {
      {{tl, il, gl}, "8FE6FF"},  {{tl, tr, ir, il}, "C6F4FF"}, {{tr, gr, ir}, "55C6F5"},
      {{gl, il, tip}, "3AA8EE"}, {{il, ir, tip}, "66CCFF"},    {{ir, gr, tip}, "1E84DD"},
  };
  for (const Facet& f : facets)
    c.Fill([&](Point p) { return std::max(PolygonSdf(p, f.corners), inner(p)); }, Hex(f.colour));
  // A four-pointed glint on the table.
  const std::vector<Point> glint{{36, 15}, {38.5, 21.5}, {45, 24}, {38.5, 26.5},
                                 {36, 33}, {33.5, 26.5}, {27, 24}, {33.5, 21.5}};
  c.Fill([&](Point p) { return PolygonSdf(p, glint); }, Rgb{1, 1, 1}, 0.95);
  for (const char* path : {"Icons/diamond", "Icons/diamond_11", "UI/diamond_11"})
    WriteSprite(writer, path, c);
}

// A chubby five-pointed star with rounded tips, each arm lit on one side.
void Star(Writer& writer) {
  constexpr int kSize = 96;
  constexpr double kRound = 5.0;
  const Point centre{48, 51};
  SpriteCanvas c(kSize, kSize);
  std::vector<Point> corners;
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 == 0 ? 44.0 - kRound : 21.0 - kRound * 0.4;
    double a = (-90.0 + 36.0 * i) * std::numbers::pi / 180.0;
    corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  auto star = [&](double grow) { return [&, grow](Point p) { return PolygonSdf(p, corners) - grow; }; };
  c.Fill(star(kRound), Hex("D9700A"));
  auto face = star(kRound - 4.0);
  const Rgb top = Hex("FFE566"), bottom = Hex("FFB21E");
  c.Fill(face, [&](Point p) { return Mix(top, bottom, Clamp01((p.y - 10) / 80)); });
  // The clockwise half of every arm is in shade, so the star reads as bevelled.
  for (size_t i = 0; i < 10; i += 2) {
    std::vector<Point> half{centre, corners[i], corners[(i + 1) % 10]};
    c.Fill([&](Point p) { return std::max(PolygonSdf(p, half), face(p)); }, Hex("F08C00"), 0.35);
  }
  c.Fill([&](Point p) { return EllipseSdf(p, {36, 32}, {6, 4}); }, Rgb{1, 1, 1}, 0.75);
  for (const char* path : {"Icons/star", "Icons/coin_22"}) WriteSprite(writer, path, c);
}

// A dark outline `rim` pixels wide around a shape, then the shape in its paint.
void Outlined(SpriteCanvas& c, const SpriteCanvas::Field& shape, const SpriteCanvas::Paint& paint,
              double rim = 4.0) {
  c.Fill([&](Point p) { return shape(p) - rim; }, Hex("2B2B3A"));
  c.Fill(shape, paint);
}

// The tutorial's white glove pointing down; its fingertip sits at the
// bottom, 38 pixels from the left, where the template puts the pivot.
void Hand(Writer& writer) {
  SpriteCanvas c(112, 140);
  auto glove = Gradient(1.0, 0.86, 0, 140);
  auto palm = [](Point p) { return RoundedBoxSdf(p, {60, 48}, {32, 28}, 18); };
  auto finger = [](Point p) { return RoundedBoxSdf(p, {38, 92}, {12, 40}, 12); };
  auto thumb = [](Point p) { return EllipseSdf(p, {24, 44}, {11, 20}); };
  auto knuckles = [](Point p) {
    return std::min({CircleSdf(p, {62, 76}, 12), CircleSdf(p, {78, 74}, 12), CircleSdf(p, {90, 66}, 11)});
  };
  auto all = [&](Point p) { return std::min({palm(p), finger(p), thumb(p), knuckles(p)}); };
  c.Shadow([&](Point p) { return all({p.x - 4, p.y - 5}); }, Rgb{0, 0, 0}, 0.3, 5.0);
  c.Fill([&](Point p) { return all(p) - 4.0; }, Hex("2B2B3A"));
  for (const SpriteCanvas::Field& part : {SpriteCanvas::Field(thumb), SpriteCanvas::Field(palm),
                                          SpriteCanvas::Field(knuckles), SpriteCanvas::Field(finger)})
    c.Fill(part, glove);
  // Creases between the folded fingers and the palm.
  for (Point crease : {Point{70, 70}, Point{84, 64}})
    c.Fill([&](Point p) { return RoundedBoxSdf(p, crease, {1.2, 7}, 1.2); }, Hex("9AA0B4"));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {62, 12}, {30, 10}, 6); }, Hex("2E86DE"));
  c.Fill([](Point p) { return RoundedBoxSdf(p, {62, 9}, {26, 3}, 3); }, Rgb{1, 1, 1}, 0.35);
  WriteSprite(writer, "Main/hand", c);
}

// Two stacks of gold coins seen from the side: the collect button's pile.
void CoinPile(Writer& writer) {
  SpriteCanvas c(120, 100);
  auto coin = [&](Point centre) {
    auto band = [=](Point p) {
      return std::min(EllipseSdf(p, {centre.x, centre.y + 8}, {26, 11}),
                      RoundedBoxSdf(p, {centre.x, centre.y + 4}, {26, 4}, 0.5));
    };
    Outlined(
        c, band, [](Point) { return Hex("D9861A"); }, 3.0);
    c.Fill([=](Point p) { return EllipseSdf(p, centre, {26, 11}); }, Hex("FFD54A"));
    c.Fill([=](Point p) { return EllipseSdf(p, centre, {17, 6.5}); }, Hex("F2B22E"));
    c.Fill([=](Point p) { return EllipseSdf(p, {centre.x - 8, centre.y - 3}, {6, 2}); }, Rgb{1, 1, 1}, 0.6);
  };
  for (int i = 0; i < 2; ++i) coin({84, 72.0 - 12 * i});
  for (int i = 0; i < 4; ++i) coin({40, 80.0 - 12 * i});
  WriteSprite(writer, "Main/coin_pile", c);
}

// A round toy button over a darker lip, in a colour of its own (not tinted,
// so the white symbol on it stays white).
void RoundButton(SpriteCanvas& c, Point centre, double radius, Rgb face, Rgb lip) {
  c.Shadow([&](Point p) { return CircleSdf(p, {centre.x, centre.y + 9}, radius); }, Rgb{0, 0, 0}, 0.35, 6.0);
  c.Fill([&](Point p) { return CircleSdf(p, {centre.x, centre.y + 7}, radius); }, lip);
  c.Fill([&](Point p) { return CircleSdf(p, centre, radius); },
         [&](Point p) {
           return Mix(Mix(face, Rgb{1, 1, 1}, 0.25), face, Clamp01((p.y - centre.y + radius) / (2 * radius)));
         });
  c.Fill(
      [&](Point p) {
        return EllipseSdf(p, {centre.x, centre.y - radius * 0.55}, {radius * 0.62, radius * 0.3});
      },
      Rgb{1, 1, 1}, 0.3);
}

// The world arrow, pointing right; the template mirrors it for the way back.
void Arrow(Writer& writer) {
  SpriteCanvas c(112, 120);
  const Point centre{56, 54};
  RoundButton(c, centre, 46, Hex("2E86DE"), Hex("1B5FA8"));
  const std::vector<Point> chevron{{44, 28}, {76, 54}, {44, 80}, {34, 70}, {54, 54}, {34, 38}};
  c.Fill([&](Point p) { return PolygonSdf(p, chevron) - 4.0; }, Hex("0F3F75"));
  c.Fill([&](Point p) { return PolygonSdf(p, chevron) - 1.0; }, Rgb{1, 1, 1});
  WriteSprite(writer, "Main/arrow", c);
}

// The new-floor hint: a factory hall with a green "+" on an orange button.
void NewFloor(Writer& writer) {
  SpriteCanvas c(136, 144);
  const Point centre{68, 64};
  RoundButton(c, centre, 56, Hex("FF8A1F"), Hex("C45A0A"));
  const std::vector<Point> hall{{34, 96}, {34, 58}, {50, 46}, {50, 58}, {66, 46},
                                {66, 58}, {82, 46}, {82, 34}, {94, 34}, {94, 96}};
  c.Fill([&](Point p) { return PolygonSdf(p, hall) - 3.0; }, Hex("8A3A00"));
  c.Fill([&](Point p) { return PolygonSdf(p, hall); }, Rgb{1, 1, 1});
  for (double x : {46.0, 62.0, 78.0})
    c.Fill([&](Point p) { return RoundedBoxSdf(p, {x, 76}, {5, 6}, 1.5); }, Hex("FFB45C"));
  const Point plus{102, 34};
  c.Fill([&](Point p) { return CircleSdf(p, plus, 22); }, Hex("2B2B3A"));
  c.Fill([&](Point p) { return CircleSdf(p, plus, 19); }, Hex("43C24A"));
  c.Fill(
      [&](Point p) {
        return std::min(RoundedBoxSdf(p, plus, {11, 3.5}, 2), RoundedBoxSdf(p, plus, {3.5, 11}, 2));
      },
      Rgb{1, 1, 1});
  WriteSprite(writer, "Main/new_floor", c);
}

// A round toy button, tintable like the big one: a darker rim, a shaded face and a gloss.
void Circle(Writer& writer) {
  constexpr int kSize = 96;
  const Point centre{48, 48};
  SpriteCanvas c(kSize, kSize);
  c.Fill([&](Point p) { return CircleSdf(p, {48, 51}, 45); }, Rgb{0.55, 0.55, 0.55});
  c.Fill([&](Point p) { return CircleSdf(p, centre, 45); }, Gradient(0.95, 0.8, 4, 92));
  c.Fill([&](Point p) { return EllipseSdf(p, {48, 26}, {28, 14}); }, Rgb{1, 1, 1}, 0.45);
  WriteSprite(writer, "Common/circle", c);
}

// A fat white arrow pointing up with a dark outline, readable on any button colour.
void ArrowUp(Writer& writer) {
  constexpr int kSize = 64;
  SpriteCanvas c(kSize, kSize);
  const std::vector<Point> arrow{{32, 6}, {58, 32}, {43, 32}, {43, 58}, {21, 58}, {21, 32}, {6, 32}};
  c.Fill([&](Point p) { return PolygonSdf(p, arrow) - 3.0; }, Hex("2B2D42"), 0.55);
  c.Fill([&](Point p) { return PolygonSdf(p, arrow); }, Rgb{1, 1, 1});
  WriteSprite(writer, "Icons/arrow_up", c);
}

// The tutorial's pointer: a bright arrow pointing down at what to press.
void GuideArrow(Writer& writer) {
  constexpr int kWidth = 96, kHeight = 120;
  SpriteCanvas c(kWidth, kHeight);
  const std::vector<Point> arrow{{48, 112}, {90, 62}, {64, 62}, {64, 8}, {32, 8}, {32, 62}, {6, 62}};
  c.Fill([&](Point p) { return PolygonSdf(p, arrow) - 5.0; }, Hex("B8470F"));
  c.Fill([&](Point p) { return PolygonSdf(p, arrow); },
         [](Point p) { return Mix(Hex("FFF176"), Hex("FFB21E"), Clamp01((p.y - 8) / 100)); });
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {41, 34}, {4, 22}, 4); }, Rgb{1, 1, 1}, 0.6);
  WriteSprite(writer, "Icons/guide", c);
}

// A stopwatch for the build timer.
void Clock(Writer& writer) {
  constexpr int kSize = 96;
  const Point centre{48, 52};
  SpriteCanvas c(kSize, kSize);
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 8}, {10, 6}, 3); }, Hex("2B2D42"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, 42); }, Hex("2B2D42"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, 36); }, Gradient(1.0, 0.88, 16, 88));
  auto hand = [&](Point to, double width) {
    return [=](Point p) {
      double dx = to.x - centre.x, dy = to.y - centre.y, len = std::hypot(dx, dy);
      double t = std::clamp(((p.x - centre.x) * dx + (p.y - centre.y) * dy) / (len * len), 0.0, 1.0);
      return std::hypot(p.x - centre.x - t * dx, p.y - centre.y - t * dy) - width;
    };
  };
  c.Fill(hand({48, 26}, 3.5), Hex("E4572E"));
  c.Fill(hand({68, 52}, 3.5), Hex("2B2D42"));
  c.Fill([&](Point p) { return CircleSdf(p, centre, 5); }, Hex("2B2D42"));
  WriteSprite(writer, "Icons/clock", c);
}

// A rewarded ad: a little screen with a play triangle.
void AdIcon(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 46}, {44, 34}, 12); }, Hex("2B2D42"));
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 46}, {38, 28}, 8); }, Rgb{1, 1, 1});
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 86}, {16, 4}, 3); }, Hex("2B2D42"));
  const std::vector<Point> play{{40, 30}, {62, 46}, {40, 62}};
  c.Fill([&](Point p) { return PolygonSdf(p, play) - 1.5; }, Hex("E4572E"));
  WriteSprite(writer, "Icons/ad", c);
}

// A boost: a lightning bolt on an orange disc.
void BoostIcon(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  c.Fill([&](Point p) { return CircleSdf(p, {48, 48}, 44); }, Hex("B8470F"));
  c.Fill(
      [&](Point p) {
        return CircleSdf(p, {48, 48}, 39);
      },
      [](Point p) { return Mix(Hex("FFB21E"), Hex("E4572E"), Clamp01((p.y - 9) / 78)); });
  const std::vector<Point> bolt{{56, 12}, {26, 54}, {46, 54}, {38, 84}, {70, 40}, {50, 40}};
  c.Fill([&](Point p) { return PolygonSdf(p, bolt) - 3.0; }, Hex("7F2704"), 0.5);
  c.Fill([&](Point p) { return PolygonSdf(p, bolt); }, Hex("FFF8D6"));
  WriteSprite(writer, "Icons/boost", c);
}

// A time warp: an hourglass on a violet disc.
void TimeWarpIcon(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  c.Fill([&](Point p) { return CircleSdf(p, {48, 48}, 44); }, Hex("311B92"));
  c.Fill(
      [&](Point p) {
        return CircleSdf(p, {48, 48}, 39);
      },
      [](Point p) { return Mix(Hex("B39DDB"), Hex("5E35B1"), Clamp01((p.y - 9) / 78)); });
  const std::vector<Point> glass{{28, 22}, {68, 22}, {52, 48}, {68, 74}, {28, 74}, {44, 48}};
  c.Fill([&](Point p) { return PolygonSdf(p, glass) - 3.0; }, Hex("2B2D42"));
  c.Fill([&](Point p) { return PolygonSdf(p, glass); }, Rgb{1, 1, 1});
  const std::vector<Point> sandTop{{36, 28}, {60, 28}, {48, 44}};
  const std::vector<Point> sandBottom{{48, 56}, {62, 70}, {34, 70}};
  c.Fill([&](Point p) { return PolygonSdf(p, sandTop); }, Hex("FFB21E"));
  c.Fill([&](Point p) { return PolygonSdf(p, sandBottom); }, Hex("FFB21E"));
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 20}, {24, 4}, 2); }, Hex("2B2D42"));
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 76}, {24, 4}, 2); }, Hex("2B2D42"));
  WriteSprite(writer, "Icons/time_warp", c);
}

// The shop: a shopping bag with a diamond on it.
void ShopIcon(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  auto handle = [](Point p) {
    const double ring = std::abs(CircleSdf(p, {48, 34}, 16)) - 4.5;
    return p.y > 38 ? std::max(ring, 38 - p.y) : ring;
  };
  const std::vector<Point> bag{{18, 32}, {78, 32}, {84, 88}, {12, 88}};
  c.Fill(handle, Hex("7F2704"));
  c.Fill([&](Point p) { return PolygonSdf(p, bag) - 3.0; }, Hex("7F2704"));
  c.Fill([&](Point p) { return PolygonSdf(p, bag); },
         [](Point p) { return Mix(Hex("FFF8D6"), Hex("FFE0A3"), Clamp01((p.y - 32) / 56)); });
  const std::vector<Point> gem{{36, 52}, {60, 52}, {66, 60}, {48, 80}, {30, 60}};
  c.Fill([&](Point p) { return PolygonSdf(p, gem); }, Hex("2E86DE"));
  const std::vector<Point> shine{{38, 54}, {48, 54}, {44, 62}, {34, 61}};
  c.Fill([&](Point p) { return PolygonSdf(p, shine); }, Hex("8FD0FF"));
  WriteSprite(writer, "Icons/shop", c);
}

// The research button's lab flask: a glass body with a bubbling green liquid.
void ResearchIcon(Writer& writer) {
  constexpr int kSize = 96;
  SpriteCanvas c(kSize, kSize);
  const std::vector<Point> flask{{38, 10}, {58, 10}, {58, 38}, {84, 86}, {12, 86}, {38, 38}};
  const std::vector<Point> liquid{{26, 60}, {70, 60}, {80, 82}, {16, 82}};
  c.Fill([&](Point p) { return PolygonSdf(p, flask) - 4.0; }, Hex("2B2D42"));
  c.Fill([&](Point p) { return PolygonSdf(p, flask); }, Hex("E8F4FF"));
  c.Fill([&](Point p) { return PolygonSdf(p, liquid); },
         [](Point p) { return Mix(Hex("8EF59B"), Hex("34A853"), Clamp01((p.y - 60) / 22)); });
  for (Point bubble : {Point{40, 70}, Point{56, 66}, Point{50, 50}})
    c.Fill([&](Point p) { return CircleSdf(p, bubble, bubble.y < 60 ? 4 : 5); }, Rgb{1, 1, 1}, 0.85);
  c.Fill([&](Point p) { return RoundedBoxSdf(p, {48, 10}, {14, 4}, 3); }, Hex("2B2D42"));
  WriteSprite(writer, "Icons/research", c);
}

// The reset medals "UI/ranking1".."ranking10": a ribbon and a disc bearing the
// reset count, bronze, silver and gold for the first three, then jewel colours.
void Medals(Writer& writer, const bw::engine::Font& font) {
  constexpr int kSize = 96;
  struct Metal {
    const char *rim, *top, *bottom;
  };
  const Metal metals[] = {{"8A4B1F", "E8A15C", "B8682E"}, {"6B7480", "F2F4F7", "AEB7C2"},
                          {"B8660F", "FFE36B", "F29A18"}, {"1B5E20", "8EF59B", "34A853"},
                          {"0D3C8C", "8FD0FF", "2E86DE"}, {"4A148C", "D1A3FF", "8E44AD"},
                          {"880E4F", "FF9AC8", "E91E63"}, {"004D40", "7FF3E0", "00A896"},
                          {"7F2704", "FFB199", "E4572E"}, {"263238", "CFD8DC", "546E7A"}};
  for (int n = 1; n <= 10; ++n) {
    const Metal& m = metals[n - 1];
    SpriteCanvas c(kSize, kSize);
    const std::vector<Point> left{{22, 4}, {44, 4}, {54, 44}, {36, 50}};
    const std::vector<Point> right{{52, 4}, {74, 4}, {60, 50}, {42, 44}};
    c.Fill([&](Point p) { return PolygonSdf(p, left); }, Hex("E4572E"));
    c.Fill([&](Point p) { return PolygonSdf(p, right); }, Hex("2E86DE"));
    const Point centre{48, 60};
    c.Fill([&](Point p) { return CircleSdf(p, centre, 33); }, Hex(m.rim));
    c.Fill([&](Point p) { return CircleSdf(p, centre, 29); },
           [&](Point p) { return Mix(Hex(m.top), Hex(m.bottom), Clamp01((p.y - 31) / 58)); });
    const std::string digits = std::to_string(n);
    const double height = 30.0, advance = 18.0;
    for (size_t i = 0; i < digits.size(); ++i) {
      double x = centre.x + (static_cast<double>(i) - static_cast<double>(digits.size() - 1) / 2.0) * advance;
      GlyphMask glyph(font, static_cast<char32_t>(digits[i]), height, 1.5, kSize, {x, centre.y + 0.5});
      c.Cover([&](Point p) { return glyph.At(p, {0, 1.5}); }, [](Point) { return Rgb{1, 1, 1}; }, 0.8);
      c.Cover([&](Point p) { return glyph.At(p); }, [&](Point) { return Hex(m.rim); });
    }
    WriteSprite(writer, "UI/ranking" + std::to_string(n), c);
  }
}

// The research icons "UI/research_*": a rounded tile in the colour of what the
// research improves, bearing a white symbol of it. False when the font lacks one.
bool ResearchIcons(Writer& writer, const bw::engine::Font& font) {
  constexpr int kSize = 128;
  struct Icon {
    const char* name;
    char32_t symbol;
    const char *rim, *top, *bottom;
  };
  const Icon icons[] = {
      {"conveyor", U'\u00BB', "0D3C8C", "8FD0FF", "2E86DE"},
      {"price", U'$', "1B5E20", "8EF59B", "34A853"},
      {"efficiency", U'\u2699', "4A148C", "D1A3FF", "8E44AD"},
      {"revenue", U'%', "7F2704", "FFB199", "E4572E"},
      {"autocollect", U'\u21BB', "004D40", "7FF3E0", "00A896"},
      {"boosttime", U'\u26A1', "B8660F", "FFE36B", "F29A18"},
      {"treasure", U'\u2666', "880E4F", "FF9AC8", "E91E63"},
      {"golden", U'\u2605', "B8660F", "FFE36B", "F29A18"},
      {"turbo", U'\u00BB', "880E4F", "FF9AC8", "E91E63"},
      {"grant", U'\u2193', "1B5E20", "8EF59B", "34A853"},
      {"flyer", U'\u2708', "0D3C8C", "8FD0FF", "2E86DE"},
      {"longshift", U'\u21BB', "4A148C", "D1A3FF", "8E44AD"},
      {"overdrive", U'\u26A1', "7F2704", "FFB199", "E4572E"},
      {"map", U'\u2691', "263238", "CFD8DC", "546E7A"},
  };
  const Point centre{kSize / 2.0, kSize / 2.0};
  for (const Icon& icon : icons) {
    if (!font.HasGlyph(icon.symbol)) {
      std::cerr << "beltworks-content: no symbol for research_" << icon.name << "\n";
      return false;
    }
    SpriteCanvas c(kSize, kSize);
    c.Fill([&](Point p) { return RoundedBoxSdf(p, centre, {60, 60}, 30); }, Hex(icon.rim));
    c.Fill(
        [&](Point p) {
          return RoundedBoxSdf(p, centre, {54, 54}, 25);
        },
        [&](Point p) { return Mix(Hex(icon.top), Hex(icon.bottom), Clamp01((p.y - 10) / 108)); });
    GlyphMask glyph(font, icon.symbol, 62, 2.5, kSize, centre);
    c.Cover([&](Point p) { return glyph.At(p, {0, 3}); }, [&](Point) { return Hex(icon.rim); }, 0.6);
    c.Cover([&](Point p) { return glyph.At(p); }, [](Point) { return Rgb{1, 1, 1}; });
    WriteSprite(writer, std::string("UI/research_") + icon.name, c);
  }
  return true;
}

}  // namespace

bool WriteUiSprites(Writer& writer, const std::filesystem::path& fontFile) {
  Panel(writer);
  PanelShadow(writer);
  Button(writer);
  Ring(writer);
  Diamond(writer);
  Star(writer);
  Hand(writer);
  CoinPile(writer);
  Arrow(writer);
  NewFloor(writer);
  Circle(writer);
  ArrowUp(writer);
  GuideArrow(writer);
  Clock(writer);
  AdIcon(writer);
  BoostIcon(writer);
  TimeWarpIcon(writer);
  ShopIcon(writer);
  ResearchIcon(writer);
  std::optional<std::string> bytes = bw::engine::Resources::ReadFile(fontFile);
  std::shared_ptr<const bw::engine::Font> font =
      bytes ? bw::engine::Font::FromBytes(std::move(*bytes), fontFile.string()) : nullptr;
  if (!font || !font->HasGlyph(U'$')) {
    std::cerr << "beltworks-content: no \"$\" for the coin in " << fontFile.string() << "\n";
    return false;
  }
  Coin(writer, *font);
  Medals(writer, *font);
  return ResearchIcons(writer, *font);
}

}  // namespace content
