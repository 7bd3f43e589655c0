/*
 * Checks how a grid graph learns which cells are blocked, how it maps world points to cells and
 * what paths it returns. Scan tests place box colliders in a scene and compare the result, drawn
 * as text, with the expected picture. Path tests skip the scan and copy walkability straight from
 * an AsciiGrid. Graph and AsciiGrid::Apply both put cell (0, 0) at the world origin with unit
 * cells, so positions from the fixture's Center fit either one.
 */
#include "engine/pathfinding/grid_graph.h"

#include <gtest/gtest.h>

#include "engine/pathfinding/ascii_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene.h"

using namespace bw::engine;

namespace {

class GridGraphTest : public testing::Test {
 protected:
  // The position is the middle of the box, so a 2 high box standing on the plane needs y = 1.
  BoxCollider* Block(Vector3 position, Vector3 size, int layer = Layers::Obstacle) {
    GameObject* go = scene.CreateGameObject("block");
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  GridGraph* Graph(int width, int depth) {
    GridGraph* g = scene.CreateGameObject("AStar")->AddComponent<GridGraph>();
    g->SetDimensions(width, depth);
    g->SetNodeSize(1);
    g->SetCenter({width * 0.5f, 0, depth * 0.5f});
    return g;
  }
  std::vector<std::string> Draw(const GridGraph& g) {
    std::vector<std::string> rows;
    // Rows go from the highest z down, as in the AsciiGrid text, so pictures compare line by line.
    for (int z = g.depth() - 1; z >= 0; --z) {
      std::string row;
      for (int x = 0; x < g.width(); ++x) row += g.IsWalkable(x, z) ? '.' : '#';
      rows.push_back(row);
    }
    return rows;
  }

  Scene scene;
};

}  // namespace

TEST_F(GridGraphTest, ScanBlocksCellsUnderSolidObstacles) {
  const std::vector<std::string> expected{
      "........", ".####...", "......#.", "......#.", "...#....",
  };
  AsciiGrid want(expected);
  for (int z = 0; z < want.depth; ++z)
    for (int x = 0; x < want.width; ++x)
      if (!want.Open(x, z)) Block(want.Center(z * want.width + x) + Vector3{0, 1, 0}, {1, 2, 1});
  // None of these block: another layer, a trigger, too high above the plane.
  Block({0.5f, 1, 0.5f}, {1, 2, 1}, Layers::Default);
  Block({7.5f, 1, 4.5f}, {1, 2, 1})->SetIsTrigger(true);
  // This box spans y from 4.5 to 5.5. All three extra boxes stand over cells the picture shows as
  // open, so a wrongly counted one fails the comparison.
  Block({7.5f, 5, 0.5f}, {1, 1, 1});
  GridGraph* g = Graph(8, 5);
  EXPECT_FALSE(g->scanned());
  g->Scan();
  EXPECT_TRUE(g->scanned());
  EXPECT_EQ(Draw(*g), expected);
}

TEST_F(GridGraphTest, ScanFollowsTurnedObstacles) {
  BoxCollider* wall = Block({2.5f, 0.5f, 2.0f}, {5, 1, 0.2f});
  wall->transform().SetEulerAngles({0, 45, 0});  // runs from the north-west to the south-east
  GridGraph* g = Graph(5, 5);
  g->Scan();
  // The wall's middle line is x + z = 4.5, from about (0.73, 3.77) to (4.27, 0.23). In the row z =
  // 3 to 4 it covers x from 0.73 to 1.5, hence cells 0 and 1. A scan that used the wall's
  // axis-aligned bounds would block far more.
  EXPECT_EQ(Draw(*g), (std::vector<std::string>{".....", "##...", ".##..", "..##.", "...##"}));
}

TEST_F(GridGraphTest, MapsWorldPointsToCells) {
  GridGraph* g = scene.CreateGameObject("AStar")->AddComponent<GridGraph>();
  g->SetDimensions(4, 2);
  g->SetNodeSize(2.5f);
  g->SetCenter({-22, 0, 40});
  // The grid is 10 by 5 units, so its west edge is at -22 - 5 = -27 and the first centre lies half
  // a cell further in, at -25.75.
  EXPECT_EQ(g->CellCenter(0, 0).x, -22 - 5 + 1.25f);
  EXPECT_EQ(g->CellCenter(3, 1).z, 40 + 1.25f);
  struct Case {
    Vector3 world;
    int x, z;
  };
  // The grid centre lies on a cell border and belongs to the higher cell: (-22 + 27) / 2.5 = 2.
  // Height is ignored, and points outside clamp to the nearest edge cell.
  const Case cases[] = {{{-26.9f, 0, 37.6f}, 0, 0},
                        {{-22, 5, 40}, 2, 1},
                        {{-17.1f, 0, 42.4f}, 3, 1},
                        {{-100, 0, 0}, 0, 0},
                        {{100, 0, 100}, 3, 1}};
  for (const Case& c : cases) {
    int x, z;
    g->CellAt(c.world, x, z);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(z, c.z);
  }
}

TEST_F(GridGraphTest, FindPathGoesAroundAWallInStraightLegs) {
  AsciiGrid fixture({
      "..........",
      "..........",
      "....#.....",
      "....#.....",
      ".S..#...G.",
      "....#.....",
      "....#.....",
      "....#.....",
  });
  GridGraph* g = Graph(fixture.width, fixture.depth);
  fixture.Apply(*g);
  // The goal is off its cell's centre, to show that the path ends at the exact point asked for.
  Vector3 start = fixture.Center(fixture.start),
          goal = fixture.Center(fixture.goal) + Vector3{0.3f, 0, -0.2f};
  GridPath path = g->FindPath(start, goal);
  ASSERT_TRUE(path.complete);
  ASSERT_GE(path.points.size(), 2u);
  EXPECT_EQ(path.points.back().x, goal.x);
  EXPECT_EQ(path.points.back().z, goal.z);
  // Straightened: far fewer turns than cells, every leg clear of the wall, through the gap above it.
  EXPECT_LE(path.points.size(), 4u);
  Vector3 from = start;
  bool overWall = false;
  for (Vector3 p : path.points) {
    // Samples each leg at 101 points, because a straightened leg can cross cells that are not
    // among its end points.
    for (int i = 0; i <= 100; ++i) {
      Vector3 q = Vector3::Lerp(from, p, i / 100.0f);
      int x, z;
      g->CellAt(q, x, z);
      EXPECT_TRUE(g->IsWalkable(x, z)) << q.x << "," << q.z;
      if (x == 4) overWall = overWall || z >= 6;
    }
    from = p;
  }
  EXPECT_TRUE(overWall);
}

TEST_F(GridGraphTest, BlockedOrUnreachableGoalsEndNearby) {
  AsciiGrid fixture({
      "......",
      ".####.",
      ".#..#.",
      ".####.",
      "S.....",
  });
  GridGraph* g = Graph(fixture.width, fixture.depth);
  fixture.Apply(*g);
  Vector3 start = fixture.Center(fixture.start);
  // Onto a wall cell: the route ends on the nearest open cell.
  GridPath toWall = g->FindPath(start, {3.5f, 0, 1.5f});
  EXPECT_FALSE(toWall.complete);
  ASSERT_FALSE(toWall.points.empty());
  int x, z;
  g->CellAt(toWall.points.back(), x, z);
  EXPECT_TRUE(g->IsWalkable(x, z));
  // The centre of cell (3, 0), one unit south of the target, meets this bound. Cell (3, 2) is as
  // near but lies inside the sealed room.
  EXPECT_LE(Vector3::Distance(toWall.points.back(), {3.5f, 0, 1.5f}), 1.0f + 1e-4f);
  // Into the sealed room: the nearest reachable cell outside it.
  GridPath sealed = g->FindPath(start, {2.5f, 0, 2.5f});
  EXPECT_FALSE(sealed.complete);
  ASSERT_FALSE(sealed.points.empty());
  // The room's walls are one cell thick, so the closest outside centres, such as (2.5, 4.5), are 2
  // units away.
  EXPECT_LE(Vector3::Distance(sealed.points.back(), {2.5f, 0, 2.5f}), 2.0f + 1e-4f);
  // Off the grid: toward the nearest edge cell.
  GridPath off = g->FindPath(start, {40, 0, 0.5f});
  EXPECT_FALSE(off.complete);
  ASSERT_FALSE(off.points.empty());
  EXPECT_FLOAT_EQ(off.points.back().x, 5.5f);
  // A grid with no open cell has no route at all.
  for (int i = 0; i < 30; ++i) g->SetWalkable(i % 6, i / 6, false);
  EXPECT_TRUE(g->FindPath(start, {3, 0, 3}).points.empty());
}
