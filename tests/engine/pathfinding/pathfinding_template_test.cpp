/*
 * Parses a JSON template, instantiates it and checks that the grid graph and path agent return the
 * numbers written in the JSON. Component types are registered before parsing. The graph is then
 * reached through its static active instance, the agent by searching the instantiated tree for its
 * object's name.
 */
#include <gtest/gtest.h>

#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path_agent.h"
#include "engine/pathfinding/pathfinding_components.h"
#include "engine/scene/scene.h"
#include "engine/template/object_template.h"

using namespace bw::engine;

TEST(PathfindingTemplateTest, TemplatesCarryTheGraphAndAgentFields) {
  RegisterPathfindingComponents();
  auto t = ObjectTemplate::Parse(R"json({"name": "World", "children": [
      {"name": "AStar", "components": [{"type": "GridGraph", "width": 80, "depth": 120, "nodeSize": 0.5,
                                        "center": [-10, 0, 30], "scanHeight": 3}]},
      {"name": "worker", "components": [{"type": "PathAgent", "maxSpeed": 6, "arriveDistance": 0.5,
                                         "rotationSpeed": 720, "canMove": false}]}]})json",
                                 "Prefab/Test/World");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  GridGraph* graph = GridGraph::Active();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->width(), 80);
  EXPECT_EQ(graph->depth(), 120);
  EXPECT_FLOAT_EQ(graph->nodeSize(), 0.5f);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(graph->center(), (Vector3{-10, 0, 30}));
  EXPECT_FLOAT_EQ(graph->scanHeight(), 3);
  auto* agent = go->transform().Find("worker")->gameObject().GetComponent<PathAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->maxSpeed(), 6);
  EXPECT_FLOAT_EQ(agent->arriveDistance(), 0.5f);
  EXPECT_FLOAT_EQ(agent->rotationSpeed(), 720);
  EXPECT_FALSE(agent->canMove());
  // The test declares no Scene, so it destroys the tree through the returned raw pointer.
  GameObject::DestroyImmediate(go);
}
