// The factory's walls, machines and belts as the worker's path-finding grid
// sees them: solid where they stand, with the doorways and the walk from each
// box line place to the truck left open.
#include <gtest/gtest.h>

#include <string>

#include "engine/pathfinding/grid_graph.h"
#include "engine/scene/game_object.h"
#include "scene/box_line_view.h"
#include "scene/scene_game.h"
#include "scene/worker_view.h"

namespace bw::test {
namespace {

using engine::GridGraph;
using engine::Vector3;

class ObstacleTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    grid_ = GridGraph::Active();
    ASSERT_NE(grid_, nullptr);
    // Every machine stands: the most crowded hall the worker has to cross.
    for (int32_t i = 1; i <= 10; ++i) Floor(i).go->SetActive(true);
  }

  // Shows the first n belt sections (the box line moves with them) and scans again.
  void ShowSections(int n) {
    for (size_t s = 0; s < View().ConveyorList.size(); ++s)
      View().ConveyorList[s]->gameObject().SetActive(static_cast<int>(s) < n);
    View().BoxLineView->SetPos();
    grid_->Scan();
  }

  bool WalkableAt(Vector3 p) const {
    int x, z;
    grid_->CellAt(p, x, z);
    return grid_->IsWalkable(x, z);
  }

  static Vector3 ChildPosition(const std::string& parent, const std::string& name) {
    engine::Transform* root = View().Trans->Find(parent);
    if (root)
      for (engine::Transform* t : root->children())
        if (t->gameObject().name() == name) return t->position();
    ADD_FAILURE() << "no " << parent << "/" << name;
    return {};
  }

  GridGraph* grid_ = nullptr;
};

TEST_F(ObstacleTest, MachinesBeltsAndWallsBlockTheirCellsAndTheDoorwaysStayOpen) {
  ShowSections(3);
  struct Case {
    const char* what;
    Vector3 at;
    bool walkable;
  };
  const Case cases[] = {
      {"floor 1's machine", Floor(1).Tran->position(), false},
      {"floor 10's machine", Floor(10).Tran->position(), false},
      {"the first belt", ChildPosition("Factory/ConveyorBelt/Section_1/Parts", "BeltBody"), false},
      {"the third belt", ChildPosition("Factory/ConveyorBelt/Section_3/Parts", "BeltBody"), false},
      {"the back wall", ChildPosition("Theme", "WallN"), false},
      {"the worker's door", ChildPosition("Env/Doors", "Door_1"), true},
      {"the truck gate", ChildPosition("Env/Doors", "Door_2"), true},
      {"the loading spot", WorkerView::kLoadingSpot, true},
  };
  for (const Case& c : cases) EXPECT_EQ(WalkableAt(c.at), c.walkable) << c.what;
}

TEST_F(ObstacleTest, TheWorkerFindsHisWayFromEveryBoxLinePlaceToTheTruckAndHome) {
  for (int sections = 1; sections <= 3; ++sections) {
    SCOPED_TRACE("sections shown: " + std::to_string(sections));
    ShowSections(sections);
    Vector3 pickUp = View().BoxLineView->TakeBoxPos();
    EXPECT_TRUE(WalkableAt(pickUp));
    EXPECT_TRUE(grid_->FindPath(WorkerView::kIdlePos, pickUp).complete) << "from rest to the line";
    EXPECT_TRUE(grid_->FindPath(pickUp, WorkerView::kLoadingSpot).complete) << "from the line to the truck";
    EXPECT_TRUE(grid_->FindPath(WorkerView::kLoadingSpot, WorkerView::kIdlePos).complete) << "back to rest";
  }
}

}  // namespace
}  // namespace bw::test
