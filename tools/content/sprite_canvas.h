// A small painter for the UI sprites: shapes given as signed distances in
// pixels (negative inside), painted over each other with one-pixel soft
// edges, and packed as PNG. Image coordinates: x right, y down from the top
// left corner; pixel centres at half-integers. Everything is plain double
// arithmetic, so the same shapes give the same bytes on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct Rgb {
  double r = 0.0, g = 0.0, b = 0.0;
};

struct Point {
  double x = 0.0, y = 0.0;
};

// "RRGGBB".
Rgb Hex(const char* hex);
Rgb Mix(Rgb a, Rgb b, double t);
double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double v);

// Signed distances from p.
double CircleSdf(Point p, Point centre, double radius);
double RoundedBoxSdf(Point p, Point centre, Point halfSize, double radius);
double EllipseSdf(Point p, Point centre, Point radii);
double PolygonSdf(Point p, const std::vector<Point>& corners);

class SpriteCanvas {
 public:
  using Field = std::function<double(Point)>;
  using Paint = std::function<Rgb(Point)>;

  SpriteCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints where the coverage (0-1) is, times alpha.
  void Cover(const Field& coverage, const Paint& paint, double alpha = 1.0);
  // Paints inside a shape given by its signed distance, anti-aliased over one pixel.
  void Fill(const Field& shape, const Paint& paint, double alpha = 1.0);
  void Fill(const Field& shape, Rgb colour, double alpha = 1.0);
  // A soft shadow of a shape: alpha inside, fading to nothing over `blur` pixels each side of its edge.
  void Shadow(const Field& shape, Rgb colour, double alpha, double blur);

  // Straight (not premultiplied) alpha. Transparent pixels keep the colour of
  // the lowest layer there, so filtering and mip levels show no dark fringe.
  std::vector<uint8_t> Rgba() const;
  std::string Png() const;

 private:
  void Over(size_t pixel, Rgb colour, double alpha);

  int width_;
  int height_;
  std::vector<double> premultiplied_;  // r, g, b, a per pixel
  std::vector<Rgb> under_;
  std::vector<bool> painted_;
};

}  // namespace content
