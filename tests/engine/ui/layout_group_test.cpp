/*
 * Checks where GridLayoutGroup and VerticalLayoutGroup put the children of a panel. Each test
 * changes a group's settings or its children, calls Canvas::ForceUpdateCanvases to have the layout
 * applied, and then reads positions and sizes. Positions are top-left corners in the panel's
 * space, whose origin is the panel's centre with y pointing up.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class LayoutGroupTest : public bw::test::UiFixture {
 protected:
  // The child's top-left corner in the panel's space.
  static Vector2 TopLeft(GameObject& panel, GameObject& child) {
    // World corners start at the lower left and run clockwise, so index 1 is the upper left.
    Vector3 p = panel.transform().InverseTransformPoint(RectTransform::Of(child).GetWorldCorners()[1]);
    return {p.x, p.y};
  }
};

}  // namespace

TEST_F(LayoutGroupTest, GridPlacesChildrenInSiblingOrder) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {400, 400});
  GridLayoutGroup* grid = panel->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 10});
  grid->SetPadding({5, 5, 5, 5});
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeBox("Cell" + std::to_string(i), panel, {0, 0}, {30, 30}));
  Canvas::ForceUpdateCanvases();
  // 390 free units hold three 100-unit cells with 10 between.
  const Vector2 expected[] = {{-195, 195}, {-85, 195}, {25, 195}, {-195, 85}, {-85, 85}};
  for (int i = 0; i < 5; ++i) {
    Vector2 at = TopLeft(*panel, *cells[static_cast<size_t>(i)]);
    EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(at.y, expected[i].y, 1e-3f) << i;
    EXPECT_EQ(RectTransform::Of(*cells[static_cast<size_t>(i)]).size(), Vector2(100, 100));
  }
  // Sibling order, not creation order, decides; inactive children take no place.
  cells[4]->transform().SetSiblingIndex(0);
  cells[1]->SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(TopLeft(*panel, *cells[4]), Vector2(-195, 195));
  EXPECT_EQ(TopLeft(*panel, *cells[0]), Vector2(-85, 195));
  EXPECT_EQ(TopLeft(*panel, *cells[2]), Vector2(25, 195));
  EXPECT_EQ(TopLeft(*panel, *cells[3]), Vector2(-195, 85));

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  Canvas::ForceUpdateCanvases();
  // With two columns, cell 2 as the third active child opens the second row.
  EXPECT_EQ(TopLeft(*panel, *cells[2]), Vector2(-195, 85));
}

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTop) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {300, 400});
  VerticalLayoutGroup* group = panel->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  // The third padding value is the top one: A starts at 200 - 20 = 180, B at 180 - 50 - 10 = 120
  // and C at 120 - 80 - 10 = 30.
  group->SetPadding({0, 0, 20, 0});
  group->SetChildAlignment(TextAnchor::UpperCenter);
  GameObject* a = MakeBox("A", panel, {0, 0}, {100, 50});
  GameObject* b = MakeBox("B", panel, {0, 0}, {200, 80});
  GameObject* c = MakeBox("C", panel, {0, 0}, {300, 30});
  Canvas::ForceUpdateCanvases();
  // Centring puts the left edge at minus half the child's width, here -50.
  EXPECT_EQ(TopLeft(*panel, *a), Vector2(-50, 180));
  EXPECT_EQ(TopLeft(*panel, *b), Vector2(-100, 120));
  EXPECT_EQ(TopLeft(*panel, *c), Vector2(-150, 30));

  // Controlling the width with force-expand fills the free width.
  group->SetChildControl(true, false);
  group->SetChildForceExpand(true, false);
  Canvas::ForceUpdateCanvases();
  // Only the width is controlled, so A grows from 100 to 300 and keeps its height of 50.
  EXPECT_EQ(RectTransform::Of(*a).size(), Vector2(300, 50));
}
