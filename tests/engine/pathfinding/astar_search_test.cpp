/*
 * Checks the grid search against hand-computed costs, against an independent Dijkstra search on
 * random grids, and on goals or requests it cannot satisfy. Grids come from AsciiGrid text, and a
 * cell is the index z * width + x. RouteCost walks a returned route, verifies that each step is
 * legal and sums its cost, so tests compare costs rather than cells, since several routes can be
 * equally cheap. ReferenceCost applies the same step rules and supplies the expected cost.
 */
#include "engine/pathfinding/astar_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>
#include <random>

#include "engine/pathfinding/ascii_grid.h"

using namespace bw::engine;

namespace {

constexpr float kRoot2 = 1.41421356f;

// Checks that the route is a legal walk and returns its cost.
float RouteCost(const AsciiGrid& g, const std::vector<int>& route) {
  float cost = 0;
  for (size_t i = 0; i < route.size(); ++i) {
    int x = route[i] % g.width, z = route[i] / g.width;
    EXPECT_TRUE(g.Open(x, z)) << "blocked cell " << x << "," << z;
    if (i == 0) continue;
    // A legal step changes x and z by at most 1 each and may not stay in place.
    int dx = x - route[i - 1] % g.width, dz = z - route[i - 1] / g.width;
    EXPECT_LE(std::abs(dx), 1);
    EXPECT_LE(std::abs(dz), 1);
    EXPECT_FALSE(dx == 0 && dz == 0);
    if (dx != 0 && dz != 0) {
      // A diagonal needs both cells beside it open, otherwise the walker would clip a blocked
      // corner.
      EXPECT_TRUE(g.Open(x - dx, z) && g.Open(x, z - dz)) << "cut corner at " << x << "," << z;
      cost += kRoot2;
    } else {
      cost += 1;
    }
  }
  return cost;
}

// Cost of the cheapest legal route by plain Dijkstra in floating point, or
// infinity when the goal cannot be reached.
float ReferenceCost(const AsciiGrid& g) {
  std::vector<float> best(g.walkable.size(), std::numeric_limits<float>::infinity());
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  best[static_cast<size_t>(g.start)] = 0;
  open.push({0.0f, g.start});
  while (!open.empty()) {
    auto [cost, cell] = open.top();
    open.pop();
    // Cheaper finds push a second entry instead of updating the first, so an outdated one is
    // skipped when it surfaces.
    if (cost > best[static_cast<size_t>(cell)]) continue;
    int x = cell % g.width, z = cell / g.width;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !g.Open(x + dx, z + dz)) continue;
        // Must stay the same corner rule as in RouteCost, or the two searches would price
        // different sets of routes.
        if (dx != 0 && dz != 0 && !(g.Open(x + dx, z) && g.Open(x, z + dz))) continue;
        float next = cost + (dx != 0 && dz != 0 ? kRoot2 : 1.0f);
        int n = (z + dz) * g.width + x + dx;
        if (next < best[static_cast<size_t>(n)]) {
          best[static_cast<size_t>(n)] = next;
          open.push({next, n});
        }
      }
  }
  return best[static_cast<size_t>(g.goal)];
}

}  // namespace

TEST(AStarSearchTest, FindsTheCheapestLegalRoute) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    float cost;
  };
  // In the wall case the route is two diagonals to (2, 5), up to (2, 6), east to (4, 6), down to
  // (4, 5) and two diagonals to the goal: four straight steps and four diagonal ones. The pillar
  // at (1, 1) touches every diagonal that would help, which leaves four straight steps.
  const Case cases[] = {
      {"open diagonal", {"....G", ".....", ".....", ".....", "S...."}, 4 * kRoot2},
      {"around a wall through its northern gap",
       {".......", "...#...", "...#...", "S..#..G", "...#...", "...#...", "...#..."},
       // Diagonals may not clip the wall's end, so the gap costs three straight steps.
       2 * kRoot2 + 1 + 3 + 2 * kRoot2},
      {"a corridor that doubles back",
       {"S.......", "######..", "G......."},
       // East along the top, down past the wall's end, back west along the bottom.
       6 + 2 + 6},
      {"diagonal past a single pillar", {"..G", ".#.", "S.."}, 2 + 2},
  };
  // One object serves grids of different sizes, so anything left over from an earlier search would
  // show up as a wrong route.
  AStarSearch search;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AsciiGrid g(c.rows);
    std::vector<int> route;
    ASSERT_TRUE(search.Find(g.width, g.depth, g.walkable, g.start, g.goal, route));
    EXPECT_EQ(route.front(), g.start);
    EXPECT_EQ(route.back(), g.goal);
    EXPECT_NEAR(RouteCost(g, route), c.cost, 1e-4f);
  }
}

TEST(AStarSearchTest, MatchesAPlainCheapestRouteSearchOnScatteredGrids) {
  // The fixed seed gives the same grids on each run with the same standard library.
  std::mt19937 random(7);
  AStarSearch search;
  for (int round = 0; round < 200; ++round) {
    // Widths run from 8 to 30 and depths from 8 to 26; the share of blocked cells goes from 5 to
    // 32 percent.
    const int width = 8 + round % 23, depth = 8 + round * 7 % 19;
    std::bernoulli_distribution blocked(0.05 + 0.3 * (round % 10) / 10.0);
    std::vector<std::string> rows(static_cast<size_t>(depth), std::string(static_cast<size_t>(width), '.'));
    for (std::string& row : rows)
      for (char& c : row) c = blocked(random) ? '#' : '.';
    std::uniform_int_distribution<int> col(0, width - 1), row(0, depth - 1);
    // S and G overwrite whatever was drawn there, so both ends are open cells.
    rows[static_cast<size_t>(row(random))][static_cast<size_t>(col(random))] = 'S';
    rows[static_cast<size_t>(row(random))][static_cast<size_t>(col(random))] = 'G';
    AsciiGrid g(rows);
    if (g.start < 0 || g.goal < 0) continue;  // the goal landed on the start
    SCOPED_TRACE(testing::PrintToString(rows));
    const float expected = ReferenceCost(g);
    std::vector<int> route;
    const bool found = search.Find(g.width, g.depth, g.walkable, g.start, g.goal, route);
    // An infinite reference cost means no legal route exists, and Find must then report failure.
    ASSERT_EQ(found, std::isfinite(expected));
    if (!found) continue;
    EXPECT_EQ(route.back(), g.goal);
    EXPECT_NEAR(RouteCost(g, route), expected, 1e-3f);
  }
}

TEST(AStarSearchTest, UnreachableGoalsEndAtTheNearestReachedCell) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int endX, endZ;
  };
  // In the second case the goal is (3, 1). Cell (2, 2) is about 1.41 from it and (3, 3) is 2 away,
  // so the route ends at (2, 2). In the first, the start is the only cell reached.
  const Case cases[] = {
      // Diagonal steps may not squeeze between two blocked corners.
      {"sealed diagonal", {"#G", "S#"}, 0, 0},
      {"goal walled in", {"S...#", "...##", "..#G#", "..###"}, 2, 2},
  };
  AStarSearch search;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AsciiGrid g(c.rows);
    std::vector<int> route;
    EXPECT_FALSE(search.Find(g.width, g.depth, g.walkable, g.start, g.goal, route));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), g.start);
    EXPECT_EQ(route.back(), c.endZ * g.width + c.endX);
    // Called for its legality checks; the cost itself is not needed.
    RouteCost(g, route);
  }
}

TEST(AStarSearchTest, RejectsBadRequestsWithoutTouchingMemoryOutside) {
  // Row order puts S at index 2, G at 1 and the blocked cell at 0, so index 4 is one past the last
  // cell.
  AsciiGrid g({"S.", "#G"});
  AStarSearch search;
  // Starts with leftover values so that the check below proves a rejected request empties the
  // route.
  std::vector<int> route{7, 7};
  EXPECT_FALSE(search.Find(g.width, g.depth, g.walkable, -1, g.goal, route));
  EXPECT_TRUE(route.empty());
  EXPECT_FALSE(search.Find(g.width, g.depth, g.walkable, g.start, 4, route));
  EXPECT_FALSE(search.Find(3, 3, g.walkable, 0, 1, route));  // fewer cells than claimed
  // A start on a blocked cell stays where it is.
  EXPECT_FALSE(search.Find(g.width, g.depth, g.walkable, 0, g.goal, route));
  EXPECT_EQ(route, std::vector<int>{0});
  // The same search object serves many requests.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(search.Find(g.width, g.depth, g.walkable, g.start, g.goal, route));
}
