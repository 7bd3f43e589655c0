// A corner-to-corner search on a 200×200 grid strewn with obstacles: walls
// with staggered gaps and a fifth of the remaining cells blocked at random.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/pathfinding/astar_search.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/scene/scene.h"

using namespace bw::engine;

namespace {

constexpr int kSize = 200;

// The fixed seed gives both benchmarks the same grid, so their times can be compared.
std::vector<uint8_t> Obstacles() {
  std::vector<uint8_t> walkable(kSize * kSize, 1);
  std::mt19937 random(12345);
  std::bernoulli_distribution blocked(0.2);
  for (int z = 0; z < kSize; ++z)
    for (int x = 0; x < kSize; ++x) {
      // Walls stand at x = 20, 60, 100, 140 and 180. Where x / 40 is even the opening is at z 180
      // to 199, otherwise at z 0 to 20, so a route has to sweep from one side to the other between
      // walls.
      bool wall = x % 40 == 20 && (x / 40 % 2 == 0 ? z < 180 : z > 20);
      if (wall || blocked(random)) walkable[z * kSize + x] = 0;
    }
  // The random pass may have blocked the two corners, which are the start and goal of the search.
  walkable.front() = walkable.back() = 1;
  return walkable;
}

void BM_AStarCornerToCorner(benchmark::State& state) {
  std::vector<uint8_t> walkable = Obstacles();
  AStarSearch search;
  std::vector<int> route;
  bool found = false;
  for (auto _ : state) {
    // Cells are numbered z * kSize + x, so 0 is (0, 0) and 39999 is (199, 199).
    found = search.Find(kSize, kSize, walkable, 0, kSize * kSize - 1, route);
    benchmark::DoNotOptimize(route.data());
  }
  state.counters["found"] = found;
  state.counters["cells"] = static_cast<double>(route.size());
}

// The same search through the grid graph, with the straightening of the route.
void BM_GridGraphFindPath(benchmark::State& state) {
  std::vector<uint8_t> walkable = Obstacles();
  Scene scene;
  auto* graph = scene.CreateGameObject("AStar")->AddComponent<GridGraph>();
  graph->SetDimensions(kSize, kSize);
  graph->SetCenter({0, 0, 0});
  for (int z = 0; z < kSize; ++z)
    for (int x = 0; x < kSize; ++x) graph->SetWalkable(x, z, walkable[z * kSize + x]);
  // Cell centres are looked up after the dimensions and centre are set, since they depend on both.
  Vector3 from = graph->CellCenter(0, 0), to = graph->CellCenter(kSize - 1, kSize - 1);
  GridPath path;
  for (auto _ : state) {
    path = graph->FindPath(from, to);
    benchmark::DoNotOptimize(path.points.data());
  }
  state.counters["complete"] = path.complete;
  state.counters["waypoints"] = static_cast<double>(path.points.size());
}

}  // namespace

BENCHMARK(BM_AStarCornerToCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridGraphFindPath)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
