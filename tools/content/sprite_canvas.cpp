/*
 * Paints sprites in memory from signed distance fields, which are negative inside a shape, zero on
 * its edge and positive outside, measured in pixels. Fill and Shadow turn a distance into
 * coverage, Cover samples it at every pixel, and Over blends the colour into premultiplied
 * storage. Layers therefore stack in call order, later ones on top. Rgba converts the result back
 * to plain bytes, and Png encodes those.
 */
#include "sprite_canvas.h"

#include <algorithm>
#include <cmath>

#include "png_bytes.h"

namespace content {

namespace {

// Any other character counts as 0 and raises no error.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

}  // namespace

// Reads six digits from the first character on, so the text has no leading '#'. "FF8000" gives 1,
// about 0.502 and 0.
Rgb Hex(const char* hex) {
  auto channel = [&](int i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0; };
  return {channel(0), channel(2), channel(4)};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The edges must differ, as their difference is the divisor. A quarter of the way gives 0.0625 *
// 2.5 = 0.156.
double SmoothStep(double edge0, double edge1, double v) {
  double t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0 - 2.0 * t);
}

double CircleSdf(Point p, Point centre, double radius) {
  return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

// The radius must not exceed the smaller half size. For half size 10 by 6 and radius 2, a point 12
// to the right of the centre has qx 4 and qy -4, giving 4 + 0 - 2 = 2 outside; the centre itself
// gives -4 - 2 = -6.
double RoundedBoxSdf(Point p, Point centre, Point halfSize, double radius) {
  double qx = std::fabs(p.x - centre.x) - halfSize.x + radius;
  double qy = std::fabs(p.y - centre.y) - halfSize.y + radius;
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

double EllipseSdf(Point p, Point centre, Point radii) {
  // Distance in the circle the ellipse is stretched from, scaled back by the
  // shorter radius: exact enough for soft highlights.
  double k = std::hypot((p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y);
  return (k - 1.0) * std::min(radii.x, radii.y);
}

double PolygonSdf(Point p, const std::vector<Point>& corners) {
  const size_t n = corners.size();
  // Too few corners enclose nothing; the huge distance makes Fill paint nothing.
  if (n < 3) return 1e9;
  Point first{p.x - corners[0].x, p.y - corners[0].y};
  double nearest = Dot(first, first);
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Point e{corners[j].x - corners[i].x, corners[j].y - corners[i].y};
    Point w{p.x - corners[i].x, p.y - corners[i].y};
    double t = std::clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
    Point b{w.x - e.x * t, w.y - e.y * t};
    nearest = std::min(nearest, Dot(b, b));
    // Crossings of a ray toward +x decide inside from outside.
    bool below = p.y >= corners[i].y, above = p.y<corners[j].y, left = e.x * w.y> e.y * w.x;
    // An edge may run up or down, so all three tests true or all three false count as a crossing.
    // The half-open height test counts a shared corner once, and either winding order works.
    if ((below && above && left) || (!below && !above && !left)) inside = !inside;
  }
  return (inside ? -1.0 : 1.0) * std::sqrt(nearest);
}

SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0.0),
      under_(static_cast<size_t>(width) * static_cast<size_t>(height)),
      painted_(static_cast<size_t>(width) * static_cast<size_t>(height), false) {}

void SpriteCanvas::Over(size_t pixel, Rgb colour, double alpha) {
  if (!painted_[pixel]) {
    under_[pixel] = colour;
    painted_[pixel] = true;
  }
  double* p = &premultiplied_[pixel * 4];
  double keep = 1.0 - alpha;
  p[0] = colour.r * alpha + p[0] * keep;
  p[1] = colour.g * alpha + p[1] * keep;
  p[2] = colour.b * alpha + p[2] * keep;
  p[3] = alpha + p[3] * keep;
}

void SpriteCanvas::Cover(const Field& coverage, const Paint& paint, double alpha) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Samples at the pixel's centre. Pixels outside the shape are visited too, so the first
      // layer gives the whole canvas its hidden colour.
      Point p{x + 0.5, y + 0.5};
      Over(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x), paint(p),
           Clamp01(coverage(p)) * alpha);
    }
}

void SpriteCanvas::Fill(const Field& shape, const Paint& paint, double alpha) {
  // Makes an edge one pixel wide: distance -0.5 is full, 0 is half and 0.5 is empty.
  Cover([&](Point p) { return 0.5 - shape(p); }, paint, alpha);
}

void SpriteCanvas::Fill(const Field& shape, Rgb colour, double alpha) {
  Fill(
      shape, [colour](Point) { return colour; }, alpha);
}

void SpriteCanvas::Shadow(const Field& shape, Rgb colour, double alpha, double blur) {
  // Fades from full at blur inside the edge to nothing at blur outside; blur must be above 0.
  Cover([&](Point p) { return 1.0 - SmoothStep(-blur, blur, shape(p)); }, [colour](Point) { return colour; },
        alpha);
}

std::vector<uint8_t> SpriteCanvas::Rgba() const {
  std::vector<uint8_t> out(premultiplied_.size());
  auto byte = [](double v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0)); };
  for (size_t i = 0; i < under_.size(); ++i) {
    const double* p = &premultiplied_[i * 4];
    double a = p[3];
    // Divides the alpha back out. Where nothing visible was painted, the remembered colour is
    // used, so smooth scaling does not draw black into the sprite's edges.
    Rgb c = a > 1e-6 ? Rgb{p[0] / a, p[1] / a, p[2] / a} : under_[i];
    out[i * 4] = byte(c.r);
    out[i * 4 + 1] = byte(c.g);
    out[i * 4 + 2] = byte(c.b);
    out[i * 4 + 3] = byte(a);
  }
  return out;
}

std::string SpriteCanvas::Png() const { return PngBytes(width_, height_, Rgba()); }

}  // namespace content
