/*
 * Dresses the factory hall for one trade: TradeOf turns a factory index into a trade, and the
 * three Add functions then append floor, wall finish and props to the same hall node. Each
 * switches on the trade or hands it to helpers that do, so a new trade needs a case in every
 * switch. The prop helpers build a node in its own frame, with y = 0 as the floor, and return it
 * for the caller to add to the hall. Floor and walls take their extent from kHall, while the props
 * on the open floor stand at fixed coordinates. The three Add functions only append, and none
 * reads what another has added.
 */
#include "hall_props.h"

#include <cmath>
#include <string>

#include "hall_layout.h"
#include "hall_template.h"

namespace content {

namespace {

constexpr const char* kWood = "#C69C6D";
constexpr const char* kWoodDark = "#A47C52";
constexpr const char* kSteel = "#9EA7B3";
constexpr const char* kIron = "#5A616B";

// Bright colours for goods, so the props read as the trade's and not as clutter.
constexpr const char* kToyColors[] = {"#E4572E", "#FFD43B", "#2E86DE", "#27AE60", "#B388FF"};

// Every hall tile is clipped to the hall.
void Tile(Json& hall, double x0, double z0, double w, double d, const std::string& color, double y = 0) {
  // The far edges are worked out first, while x0 and z0 still hold the unclipped start; clipping
  // the start first would push the far edge out. A 10 deep tile starting at z 56 would end at 66
  // and is cut to 60, so it comes out 4 deep.
  double x1 = std::min(x0 + w, kHall[1]), z1 = std::min(z0 + d, kHall[3]);
  x0 = std::max(x0, kHall[0]);
  z0 = std::max(z0, kHall[2]);
  // Drops slivers and also tiles wholly outside the hall, whose clipped size is zero or negative.
  // Callers may therefore overshoot the edges freely.
  if (x1 - x0 < 0.01 || z1 - z0 < 0.01) return;
  Add(hall, Shape("Tile", "plane", {(x0 + x1) / 2, y, (z0 + z1) / 2}, {x1 - x0, 1, z1 - z0}, color));
}

// A rack of three shelves against a wall; `goods` fills each shelf.
template <typename Goods>
Json Rack(Vec at, double yaw, const char* frame, Goods goods) {
  // The rack's long side runs along its local x and its front is local +z. Yaw 0 thus suits the
  // south wall and yaw 90 the west one, both facing into the hall.
  Json rack = Node("Rack", at, {0, yaw, 0});
  for (double x : {-1.9, 1.9})
    for (double z : {-0.55, 0.55}) Add(rack, Shape("Post", "box", {x, 1.75, z}, {0.14, 3.5, 0.14}, frame));
  for (int shelf = 0; shelf < 3; ++shelf) {
    double y = 0.25 + 1.15 * shelf;
    Add(rack, Shape("Shelf", "box", {0, y, 0}, {3.9, 0.08, 1.2}, kWood));
    // Shelf centres lie at 0.25, 1.40 and 2.55; adding half the 0.08 thickness gives `goods` the
    // surface to stand things on, 0.29 for the lowest. The callback runs before Rack returns, so
    // it may capture the caller's locals by reference.
    goods(rack, y + 0.04, shelf);
  }
  AddObstacle(rack, {0, 1.75, 0}, {4.0, 3.5, 1.3});
  return rack;
}

// The runners reach up to 0.15, where the deck begins, and the deck's top is at 0.21. CrateStack
// counts on that height, and also adds the obstacle, since the bare pallet has none.
Json Pallet(Vec at, double yaw) {
  Json pallet = Node("Pallet", at, {0, yaw, 0});
  Add(pallet, Shape("Deck", "box", {0, 0.18, 0}, {1.6, 0.06, 1.6}, kWood));
  for (double z : {-0.65, 0.0, 0.65})
    Add(pallet, Shape("Runner", "box", {0, 0.08, z}, {1.6, 0.14, 0.2}, kWoodDark));
  return pallet;
}

// Crates on a pallet, `high` layers of two by two in the given colours.
Json CrateStack(Vec at, double yaw, int high, const std::string& a, const std::string& b) {
  Json stack = Pallet(at, yaw);
  for (int l = 0; l < high; ++l)
    for (int i = 0; i < 4; ++i) {
      // The top layer lacks its fourth crate, so the stack looks partly used; a stack one layer
      // high has three crates.
      if (l == high - 1 && i == 3) continue;
      double x = (i % 2 ? 0.38 : -0.38), z = (i / 2 ? 0.38 : -0.38);
      // The lowest crate's centre is the deck top plus half a crate, 0.21 + 0.36 = 0.57. The 0.75
      // step leaves a 0.03 gap between layers, and adding the layer to the index swaps the two
      // colours from one layer to the next.
      Add(stack, Shape("Crate", "box", {x, 0.57 + 0.75 * l, z}, {0.72, 0.72, 0.72}, (i + l) % 2 ? a : b));
    }
  // The box stands on the floor and grows with the layers: for two it is 2.0 high and centred at
  // 1.0, a little above the crates' top at 1.68.
  AddObstacle(stack, {0, 0.4 * high + 0.2, 0}, {1.7, 0.8 * high + 0.4, 1.7});
  return stack;
}

Json Plant(Vec at, const std::string& pot) {
  Json plant = Node("Plant", at);
  Add(plant, Shape("Pot", "cylinder", {0, 0.4, 0}, {1.0, 0.8, 1.0}, pot));
  Add(plant, Shape("Leaves", "sphere", {0, 1.4, 0}, {1.6, 1.6, 1.6}, "#4CAF50"));
  Add(plant, Shape("Top", "sphere", {0.2, 2.2, 0.1}, {0.9, 0.9, 0.9}, "#66BB6A"));
  return plant;
}

// The trade's own big piece, standing on the open floor.
Json Showpiece(Trade trade, Vec at, double yaw, const std::string& accent) {
  // The shapes are laid out round the node's origin, so `at` and `yaw` place the whole piece.
  Json p = Node("Showpiece", at, {0, yaw, 0});
  switch (trade) {
    case Trade::Toys:  // a tower of building blocks beside a ball pit
      for (int i = 0; i < 4; ++i)
        Add(p, Shape("Block", "box", {-1.2 + 0.1 * i, 0.5 + 1.0 * i, 0}, {1.0, 1.0, 1.0}, kToyColors[i],
                     {0, 20.0 * i, 0}));
      Add(p, Shape("PitRim", "cylinder", {1.4, 0.3, 0}, {2.4, 0.6, 2.4}, accent));
      // Steps of 1.6 radians are close to a quarter turn, which spreads the four balls evenly
      // round the pit.
      for (int i = 0; i < 4; ++i)
        Add(p, Shape("Ball", "sphere", {1.4 + 0.55 * std::cos(i * 1.6), 0.65, 0.55 * std::sin(i * 1.6)},
                     {0.6, 0.6, 0.6}, kToyColors[i]));
      break;
    case Trade::Bakery:  // a brick oven with its fire and chimney
      Add(p, Shape("Oven", "box", {0, 0.9, 0}, {2.6, 1.8, 2.0}, "#B5533C"));
      Add(p, Shape("Dome", "sphere", {0, 1.8, 0}, {2.4, 1.4, 1.9}, "#C8664A"));
      // The oven's front face is at z 1.0. The mouth sits just outside it and the fire 0.01
      // further out, so that neither is hidden by the face behind it.
      Add(p, Shape("Mouth", "box", {0, 0.8, 1.01}, {1.2, 0.7, 0.02}, "#2B2D42"));
      Add(p, Shape("Fire", "box", {0, 0.65, 1.02}, {0.9, 0.3, 0.02}, "#FF9F1C"));
      Add(p, Shape("Chimney", "cylinder", {0.7, 3.0, -0.4}, {0.45, 1.6, 0.45}, "#8D3B2A"));
      break;
    case Trade::Electronics:  // a row of server cabinets with their lights
      for (int i = 0; i < 3; ++i) {
        double x = -1.0 + 1.0 * i;
        Add(p, Shape("Cabinet", "box", {x, 1.3, 0}, {0.9, 2.6, 1.1}, "#2B2D42"));
        for (int l = 0; l < 4; ++l)
          Add(p, Shape("Light", "box", {x - 0.2 + 0.13 * (l % 2), 0.6 + 0.5 * l, 0.56}, {0.4, 0.06, 0.02},
                       l % 2 ? "#7CFC9A" : "#5AB1E8"));
      }
      break;
    case Trade::Textiles:  // bolts of cloth stacked on a table
      Add(p, Shape("Table", "box", {0, 0.8, 0}, {3.2, 0.12, 1.6}, kWood));
      for (double x : {-1.4, 1.4}) Add(p, Shape("TableLeg", "box", {x, 0.4, 0}, {0.14, 0.8, 1.4}, kWoodDark));
      // The quarter turn about x lays each bolt's length along z. The table top is at 0.86, so a
      // centre at 1.1 rests a bolt of radius 0.24 on it; odd bolts are raised by 0.42 above the
      // gaps between the even ones.
      for (int i = 0; i < 5; ++i)
        Add(p, Shape("Bolt", "cylinder", {-1.0 + 0.5 * i, 1.1 + (i % 2) * 0.42, 0}, {0.48, 1.5, 0.48},
                     i % 2 ? accent : kToyColors[(i + 2) % 5], {90, 0, 0}));
      break;
    case Trade::Motors:  // an engine block on its stand
      Add(p, Shape("Stand", "box", {0, 0.35, 0}, {2.2, 0.7, 1.4}, "#E4572E"));
      Add(p, Shape("Block", "box", {0, 1.2, 0}, {1.8, 1.0, 1.1}, kSteel));
      for (int i = 0; i < 3; ++i)
        Add(p, Shape("Cylinder", "cylinder", {-0.55 + 0.55 * i, 1.9, 0}, {0.4, 0.5, 0.4}, "#C9CED6"));
      Add(p, Shape("Fan", "cylinder", {1.0, 1.2, 0}, {0.9, 0.12, 0.9}, "#2F3437", {0, 0, 90}));
      break;
  }
  // One obstacle size serves all trades and is not derived from the shapes, so it must be changed
  // by hand when a showpiece changes.
  AddObstacle(p, {0, 1.2, 0}, {3.4, 2.4, 2.2});
  return p;
}

// A small pile of the trade's goods on the floor.
Json Goods(Trade trade, Vec at, double yaw, const std::string& accent) {
  // Goods get no obstacle of their own, unlike the racks, crate stacks and showpieces.
  Json g = Node("Goods", at, {0, yaw, 0});
  switch (trade) {
    case Trade::Toys:
      // i % 3 picks the column and i / 3 the row, so five blocks make three below and two on top.
      // The sacks and spools are stacked the same way.
      for (int i = 0; i < 5; ++i)
        Add(g, Shape("Block", "box", {0.6 * (i % 3) - 0.6, 0.3 + 0.6 * (i / 3), 0.1 * i}, {0.6, 0.6, 0.6},
                     kToyColors[(i + 1) % 5], {0, 15.0 * i, 0}));
      break;
    case Trade::Bakery:
      for (int i = 0; i < 5; ++i)
        Add(g, Shape("Sack", "box", {0.75 * (i % 3) - 0.75, 0.35 + 0.6 * (i / 3), 0}, {0.7, 0.6, 0.55},
                     i % 2 ? "#F6E7CB" : "#EADBC0", {0, 12.0 * i, 0}));
      break;
    case Trade::Electronics:
      for (int i = 0; i < 2; ++i) {
        // The reel is turned to stand on its rim, so its centre is one radius, 0.6, above the
        // floor. The cable shares that centre but is narrower and longer, and shows on both sides.
        Vec c{1.1 * i - 0.55, 0.6, 0};
        Add(g, Shape("Reel", "cylinder", c, {1.2, 0.12, 1.2}, kWood, {90, 0, 0}));
        Add(g, Shape("Cable", "cylinder", c, {0.9, 0.6, 0.9}, i ? "#E4572E" : "#2E86DE", {90, 0, 0}));
      }
      break;
    case Trade::Textiles:
      for (int i = 0; i < 6; ++i)
        Add(g, Shape("Spool", "cylinder", {0.5 * (i % 3) - 0.5, 0.35 + 0.7 * (i / 3), 0}, {0.4, 0.7, 0.4},
                     i % 2 ? accent : kToyColors[i % 5]));
      break;
    case Trade::Motors:
      for (int i = 0; i < 4; ++i) {
        Vec c{0, 0.2 + 0.36 * i, 0};
        Add(g, Shape("Tyre", "cylinder", c, {1.1, 0.34, 1.1}, "#2F3437"));
        // The hub is 0.02 taller than the tyre, so it stands out by 0.01 on the top one instead of
        // sharing its face.
        Add(g, Shape("Hub", "cylinder", c, {0.5, 0.36, 0.5}, kSteel));
      }
      Add(g, Shape("Drum", "cylinder", {1.3, 0.6, 0}, {0.8, 1.2, 0.8}, "#2E86DE"));
      Add(g, Shape("Drum", "cylinder", {1.3, 0.6, 0.9}, {0.8, 1.2, 0.8}, "#E4572E"));
      break;
  }
  return g;
}

// What a rack's shelf holds, in the trade's shapes.
void ShelfGoods(Json& rack, Trade trade, double y, int shelf, const std::string& accent) {
  // Three items stand 1.25 apart on each shelf. `y` is the shelf's surface, so each shape is
  // lifted by about half its own height.
  for (int i = 0; i < 3; ++i) {
    double x = -1.25 + 1.25 * i;
    // Adding the shelf number moves the colours on by one per shelf, so items above one another
    // differ.
    const char* bright = kToyColors[(i + shelf) % 5];
    switch (trade) {
      case Trade::Toys:
        Add(rack, Shape("Toy", "box", {x, y + 0.3, 0}, {0.55, 0.55, 0.55}, bright, {0, 25.0 * i, 0}));
        break;
      case Trade::Bakery:
        Add(rack, Shape("Loaf", "cylinder", {x, y + 0.2, 0}, {0.4, 0.8, 0.45}, i % 2 ? "#D9A066" : "#C08040",
                        {0, 0, 90}));
        break;
      case Trade::Electronics:
        Add(rack, Shape("Unit", "box", {x, y + 0.25, 0}, {0.8, 0.5, 0.9}, "#3B4C6B"));
        Add(rack, Shape("Led", "box", {x + 0.25, y + 0.35, 0.46}, {0.12, 0.08, 0.02},
                        i % 2 ? "#7CFC9A" : "#5AB1E8"));
        break;
      case Trade::Textiles:
        Add(rack, Shape("Cloth", "box", {x, y + 0.15, 0}, {0.8, 0.3, 0.9}, i % 2 ? accent : bright));
        break;
      case Trade::Motors:
        Add(rack, Shape("Part", "box", {x, y + 0.22, 0}, {0.8, 0.44, 0.8}, i % 2 ? "#E4572E" : "#C9CED6"));
        break;
    }
  }
}

}  // namespace

// Factory indices count from 1 and the trades repeat every five: 1 and 6 both give value 0. Adding
// kTrades before the second remainder keeps zero and negative indices in range, so 0 gives 4.
// kTrades must grow with the enum, or a new trade is never chosen.
Trade TradeOf(int factoryIndex) {
  constexpr int kTrades = 5;
  return static_cast<Trade>(((factoryIndex - 1) % kTrades + kTrades) % kTrades);
}

void AddHallFloor(Json& hall, Trade trade, const std::string& main, const Mood& m) {
  // The mood's tint is mixed in only when floorMix is above zero; otherwise the colour passes
  // through unchanged.
  auto tint = [&](const std::string& c) { return m.floorMix > 0 ? Mix(c, m.floorTint, m.floorMix) : c; };
  const double w = kHall[0], s = kHall[2];
  // Rounded up so the loops still reach the far edges if the hall gets a fractional size; Tile
  // cuts off the excess. The hall is now 70 across and 74 deep.
  const int across = static_cast<int>(std::ceil(kHall[1] - kHall[0])),
            deep = static_cast<int>(std::ceil(kHall[3] - kHall[2]));
  switch (trade) {
    case Trade::Toys: {  // big tiles in two light shades of the factory's colour
      std::string tiles[2] = {tint(Mix(main, "#FFFFFF", 0.62)), tint(Mix(main, "#FFFFFF", 0.5))};
      for (int i = 0; i * 10 < across; ++i)
        for (int j = 0; j * 10 < deep; ++j) Tile(hall, w + 10 * i, s + 10 * j, 10, 10, tiles[(i + j) % 2]);
      break;
    }
    case Trade::Bakery: {  // small terracotta tiles in three warm shades
      std::string tiles[3] = {tint("#D98E5F"), tint("#E3A27A"), tint("#CC7F52")};
      for (int i = 0; i * 5 < across; ++i)
        for (int j = 0; j * 5 < deep; ++j) Tile(hall, w + 5 * i, s + 5 * j, 5, 5, tiles[(i * 2 + j) % 3]);
      break;
    }
    case Trade::Electronics: {  // dark anti-static slabs under a light grid
      Tile(hall, w, s, across, deep, tint("#46546A"));
      // The lines start one step in, leaving the hall's edges bare, and their undersides lie 0.001
      // above the slab so the surfaces don't coincide.
      for (int i = 5; i < across; i += 5)
        Add(hall, Shape("GridLine", "box", {static_cast<double>(w + i), 0.006, (kHall[2] + kHall[3]) / 2},
                        {0.08, 0.01, static_cast<double>(deep)}, tint("#7FA7D0")));
      for (int j = 5; j < deep; j += 5)
        Add(hall, Shape("GridLine", "box", {(kHall[0] + kHall[1]) / 2, 0.006, static_cast<double>(s + j)},
                        {static_cast<double>(across), 0.01, 0.08}, tint("#7FA7D0")));
      break;
    }
    case Trade::Textiles: {  // long planks, staggered, in three wood shades
      std::string planks[3] = {tint("#C8A27A"), tint("#B98F66"), tint("#D4B28C")};
      // Rows are shifted east by 0, 4.7 or 9.4 in turn, which would leave a gap at the west wall.
      // Starting at i = -1 fills it: in row 1 that plank is clipped to its last 4.7. In unshifted
      // rows it has no width left and Tile drops it.
      for (int j = 0; j * 2 < deep; ++j)
        for (int i = -1; i * 14 < across; ++i)
          Tile(hall, w + 14 * i + (j % 3) * 4.7, s + 2 * j, 14, 2, planks[((i + j) % 3 + 3) % 3]);
      break;
    }
    case Trade::Motors: {  // concrete slabs with dark joints and oil stains
      std::string slabs[2] = {tint("#A9ADB3"), tint("#9A9EA5")};
      for (int i = 0; i * 10 < across; ++i)
        for (int j = 0; j * 10 < deep; ++j)
          Tile(hall, w + 10 * i + 0.06, s + 10 * j + 0.06, 9.88, 9.88, slabs[(i + j) % 2]);
      // The slabs are inset by 0.06 on each side, and this dark sheet shows through the 0.12
      // joints. It lies slightly lower so that it doesn't coincide with the slabs.
      Tile(hall, w, s, across, deep, tint("#5E6268"), -0.004);
      for (Vec p : {Vec{6, 0, 8}, Vec{-30, 0, 28}, Vec{12, 0, 34}, Vec{-36, 0, 52}})
        Add(hall, Shape("Stain", "cylinder", {p.x, 0.004, p.z}, {2.6, 0.005, 1.8}, tint("#6B6F76")));
      break;
    }
  }
}

// Only the south and west walls are finished, as the camera looks at those.
void AddWallFinish(Json& hall, Trade trade, const std::string& main, const std::string& accent) {
  const double w = kHall[0], e = kHall[1], s = kHall[2], n = kHall[3];
  const double inS = s + 0.26, inW = w + 0.26;  // the walls' inner faces
  auto bandS = [&](std::string_view name, double y, double h, const std::string& c) {
    Add(hall, Shape(name, "box", {(w + e) / 2, y, inS}, {e - w, h, 0.04}, c));
  };
  auto bandW = [&](std::string_view name, double y, double h, const std::string& c) {
    // The west wall's band is split to keep the exit gate open: with the gate at z 4 the pieces
    // run from -14 to 0.5 and from 7.5 to 60. Anything added to this wall must leave the same 7
    // wide gap.
    for (auto [a, b] : {std::pair{s, kExitGateZ - 3.5}, std::pair{kExitGateZ + 3.5, n}})
      Add(hall, Shape(name, "box", {inW, y, (a + b) / 2}, {0.04, h, b - a}, c));
  };
  switch (trade) {
    case Trade::Toys:  // a painted band at a child's height
      bandS("Band", 1.1, 0.9, accent);
      bandW("Band", 1.1, 0.9, accent);
      break;
    case Trade::Bakery:  // brick courses
      for (int i = 1; i < 9; ++i) {
        bandS("Course", 0.55 * i, 0.06, Mix(main, "#8D3B2A", 0.5));
        bandW("Course", 0.55 * i, 0.06, Mix(main, "#8D3B2A", 0.5));
      }
      break;
    case Trade::Electronics:  // panels with seams and a light line
      // Seams, like the ribs for motors, go on the south wall only. They are deeper than the 0.04
      // bands, so they stand out in front of the line that crosses them.
      for (double x = w + 3; x < e; x += 3)
        Add(hall, Shape("Seam", "box", {x, 2.5, inS}, {0.08, 5.0, 0.05}, Mix(main, "#2B2D42", 0.5)));
      bandS("LightLine", 0.7, 0.12, "#5AB1E8");
      bandW("LightLine", 0.7, 0.12, "#5AB1E8");
      break;
    case Trade::Textiles:  // a wooden wainscot with a rail
      bandS("Wainscot", 0.8, 1.6, kWoodDark);
      bandW("Wainscot", 0.8, 1.6, kWoodDark);
      bandS("Rail", 1.65, 0.14, kWood);
      bandW("Rail", 1.65, 0.14, kWood);
      break;
    case Trade::Motors:  // corrugated metal ribs and a hazard band at the foot
      for (double x = w + 1.5; x < e; x += 1.5)
        Add(hall, Shape("Rib", "box", {x, 2.6, inS}, {0.18, 4.8, 0.08}, Mix(main, "#2F3437", 0.35)));
      bandS("Hazard", 0.3, 0.6, "#FFD43B");
      bandW("Hazard", 0.3, 0.6, "#FFD43B");
      break;
  }
}

void AddTradeProps(Json& hall, Trade trade, const std::string& accent) {
  const std::string crateA = Mix(accent, "#C69C6D", 0.4), crateB = kWood;
  auto goods = [&](Json& rack, double y, int shelf) { ShelfGoods(rack, trade, y, shelf, accent); };
  const char* frame = trade == Trade::Motors || trade == Trade::Electronics ? kIron : "#E4572E";
  // Racks along the far walls, leaving room behind the first floors and the truck's way out.
  for (double x : {-38.0, -14.0, 17.0}) Add(hall, Rack({x, 0, kHall[2] + 1.0}, 0, frame, goods));
  // The racks on the west wall must stay clear of the exit gate, which takes z 0.5 to 7.5; the
  // nearer one covers about 16 to 20.
  for (double z : {18.0, 48.0}) Add(hall, Rack({kHall[0] + 1.0, 0, z}, 90, frame, goods));
  // The open floor in front of the first belt, the east side and the west corner.
  Add(hall, Showpiece(trade, {7, 0, 9}, -35, accent));
  Add(hall, Showpiece(trade, {-37, 0, 34}, 90, accent));
  Add(hall, Showpiece(trade, {18, 0, 28}, 180, accent));
  Add(hall, Goods(trade, {3, 0, 13}, 20, accent));
  Add(hall, Goods(trade, {19, 0, 10}, -10, accent));
  Add(hall, Goods(trade, {1, 0, 44}, 40, accent));
  Add(hall, Goods(trade, {-38, 0, 11}, 0, accent));
  Add(hall, CrateStack({13, 0, 6}, 10, 2, crateA, crateB));
  Add(hall, CrateStack({15, 0, 8.2}, -5, 1, crateA, crateB));
  Add(hall, CrateStack({21, 0, 40}, 0, 3, crateA, crateB));
  Add(hall, CrateStack({-34, 0, 56}, 0, 2, crateA, crateB));
  Add(hall, CrateStack({-31.5, 0, 44}, 0, 1, crateA, crateB));
  for (Vec p :
       {Vec{-41, 0, -11}, Vec{23, 0, -11}, Vec{23, 0, 20}, Vec{-41, 0, 57}, Vec{23, 0, 57}, Vec{-2, 0, -11}})
    Add(hall, Plant(p, accent));
}

}  // namespace content
