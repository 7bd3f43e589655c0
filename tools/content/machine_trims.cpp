#include "machine_trims.h"

namespace content {

namespace {

// The base plate every machine stands on (see the level models).
constexpr double kBaseHalfWidth = 1.3, kBaseHalfDepth = 1.2, kBaseTop = 0.2;
constexpr Vec kFacingFront{90, 0, 0};  // turns a cylinder's axis toward the belt

void ToyTrim(Json& trim, const BodySize& b, const std::string& main, const std::string& accent) {
  // Rubber bumpers on the base plate's corners.
  for (double x : {-1.0, 1.0})
    for (double z : {-1.0, 1.0})
      Add(trim, Shape("Bumper", "sphere", {x * (kBaseHalfWidth - 0.1), kBaseTop, z * (kBaseHalfDepth - 0.1)},
                      {0.4, 0.3, 0.4}, accent));
  // Two big push buttons on the front.
  const char* buttons[] = {"#E4572E", "#2E86DE"};
  for (int i = 0; i < 2; ++i)
    Add(trim, Shape("Button", "cylinder", {i == 0 ? -0.35 : 0.35, b.frontY, b.halfDepth + 0.04},
                    {0.32, 0.08, 0.32}, buttons[i], kFacingFront));
  // A wind-up key on the roof, its bow turned to the camera.
  Add(trim, Shape("KeyShaft", "cylinder", {0, b.roofY + 0.18, b.roofZ}, {0.12, 0.36, 0.12}, "#9EA7B3"));
  for (double x : {-0.22, 0.22})
    Add(trim, Shape("KeyBow", "sphere", {x, b.roofY + 0.45, b.roofZ}, {0.42, 0.34, 0.12}, main));
}

void BakeryTrim(Json& trim, const BodySize& b, const std::string& accent) {
  // A striped awning leaning out over the front.
  const double width = 2 * b.halfWidth + 0.2;
  for (int i = 0; i < 4; ++i)
    Add(trim, Shape("Awning", "box", {-width / 2 + width * (i + 0.5) / 4, b.frontY + 0.35, b.halfDepth + 0.2},
                    {width / 4, 0.06, 0.5}, i % 2 ? "#FFF8E7" : accent, {30, 0, 0}));
  // The oven's glowing window under it.
  Add(trim, Shape("OvenDoor", "cylinder", {0, b.frontY - 0.05, b.halfDepth + 0.03}, {0.55, 0.06, 0.55},
                  "#FF8C42", kFacingFront));
  // A brick chimney with a cap.
  Add(trim, Shape("Chimney", "box", {0.1, b.roofY + 0.35, b.roofZ}, {0.34, 0.7, 0.34}, "#B5553C"));
  Add(trim, Shape("ChimneyCap", "box", {0.1, b.roofY + 0.73, b.roofZ}, {0.44, 0.08, 0.44}, "#5B3A29"));
}

void ElectronicsTrim(Json& trim, const BodySize& b) {
  // Cooling fins across the roof.
  for (int i = -2; i <= 2; ++i)
    Add(trim, Shape("Fin", "box", {0.14 * i, b.roofY + 0.17, b.roofZ}, {0.05, 0.34, 0.6}, "#C9CED6"));
  // A circuit board on the front with a row of status lights.
  Add(trim, Shape("Board", "box", {0, b.frontY, b.halfDepth + 0.015}, {1.0, 0.36, 0.03}, "#1E6B4A"));
  const char* lights[] = {"#7CFC9A", "#7CFC9A", "#FFD43B", "#FF5252"};
  for (int i = 0; i < 4; ++i)
    Add(trim, Shape("Led", "sphere", {-0.3 + 0.2 * i, b.frontY, b.halfDepth + 0.04}, {0.12, 0.12, 0.12},
                    lights[i]));
}

void TextileTrim(Json& trim, const BodySize& b, const std::string& main, const std::string& accent) {
  // Two thread spools on the roof, each with its wooden flanges.
  for (int i = 0; i < 2; ++i) {
    double x = i == 0 ? -0.25 : 0.2;
    Add(trim,
        Shape("Spool", "cylinder", {x, b.roofY + 0.22, b.roofZ}, {0.34, 0.4, 0.34}, i == 0 ? main : accent));
    for (double y : {0.03, 0.42})
      Add(trim, Shape("Flange", "cylinder", {x, b.roofY + y, b.roofZ}, {0.46, 0.05, 0.46}, "#8D6E63"));
  }
  // A wooden rail across the front, the loom's beam.
  Add(trim, Shape("Beam", "box", {0, b.frontY, b.halfDepth + 0.06}, {2 * b.halfWidth + 0.2, 0.14, 0.12},
                  "#8D6E63"));
}

void MotorTrim(Json& trim, const BodySize& b) {
  // Twin exhaust stacks with dark tips.
  for (double x : {-0.3, 0.05}) {
    Add(trim, Shape("Exhaust", "cylinder", {x, b.roofY + 0.4, b.roofZ}, {0.22, 0.8, 0.22}, "#5A616B"));
    Add(trim, Shape("ExhaustTip", "cylinder", {x, b.roofY + 0.82, b.roofZ}, {0.28, 0.08, 0.28}, "#2B2D42"));
  }
  // A hazard band along the base plate's front edge.
  Add(trim, Shape("Hazard", "box", {0, kBaseTop / 2, kBaseHalfDepth + 0.015},
                  {2 * kBaseHalfWidth, 0.16, 0.03}, "#FFD43B"));
  for (int i = -3; i <= 3; ++i)
    Add(trim, Shape("HazardStripe", "box", {0.35 * i, kBaseTop / 2, kBaseHalfDepth + 0.035},
                    {0.08, 0.2, 0.02}, "#2B2D42", {0, 0, 35}));
  // A flywheel on the machine's side.
  Add(trim, Shape("Flywheel", "cylinder", {b.halfWidth + 0.04, b.frontY, 0}, {0.7, 0.08, 0.7}, "#9EA7B3",
                  {0, 0, 90}));
  Add(trim,
      Shape("Hub", "cylinder", {b.halfWidth + 0.09, b.frontY, 0}, {0.22, 0.1, 0.22}, "#2B2D42", {0, 0, 90}));
}

}  // namespace

Json MachineTrim(Trade trade, Archetype archetype, const std::string& main, const std::string& accent) {
  Json trim = Node("Trim");
  const BodySize b = BodyOf(archetype);
  switch (trade) {
    case Trade::Toys:
      ToyTrim(trim, b, main, accent);
      break;
    case Trade::Bakery:
      BakeryTrim(trim, b, accent);
      break;
    case Trade::Electronics:
      ElectronicsTrim(trim, b);
      break;
    case Trade::Textiles:
      TextileTrim(trim, b, main, accent);
      break;
    case Trade::Motors:
      MotorTrim(trim, b);
      break;
  }
  return trim;
}

}  // namespace content
