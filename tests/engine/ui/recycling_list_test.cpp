/*
 * Checks that RecyclingList fills just the cells in view and reuses them while scrolling. The
 * fixture's fill callback records each requested id in asked and the object given for it in cells.
 * Tests clear asked before an action, so it then holds only the requests that action caused.
 */
#include "engine/ui/recycling_list.h"

#include "engine/template/object_template.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

// A 300-unit-tall list view of 100-unit cells with 10 between.
class RecyclingListTest : public bw::test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* view = MakeBox("Scroll", MakeCanvas(), {0, 0}, {400, 300});
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // The content starts with no height; ShowList gives it one from the number of entries.
    GameObject* content = MakeNode("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->SetContent(&RectTransform::Of(*content));
    list = view->AddComponent<RecyclingList>();
    list->SetSpacing(10);
    auto cell = ObjectTemplate::Parse(
        R"({"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]}]})", "test/Row");
    list->Init(cell, [this](GameObject* c, int id) {
      asked.push_back(id);
      cells[id] = c;
    });
  }

  void ScrollTo(float y) {
    scroll->content()->SetAnchoredPosition({0, y});
    // The update is called directly, so the visible cells change at once without running a frame.
    list->LateUpdate();
  }

  ScrollRect* scroll = nullptr;
  RecyclingList* list = nullptr;
  std::vector<int> asked;
  std::map<int, GameObject*> cells;
};

}  // namespace

TEST_F(RecyclingListTest, AsksForExactlyTheVisibleCellsNumberedFromOne) {
  list->ShowList(20);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3})) << "cells at 0, 110 and 220 overlap the 300-unit view";
  EXPECT_EQ(list->cellSize(), Vector2(400, 100)) << "the template's size";
  // Twenty steps of 110 less the gap after the last cell make 2190.
  EXPECT_FLOAT_EQ(scroll->content()->size().y, 20 * 110 - 10);

  asked.clear();
  // Entry n starts at (n - 1) * 110: entry 1 ends at 100, above the view, and entry 5 starts at
  // 440, just inside it.
  ScrollTo(150);  // view shows 150..450: entries 2 to 5
  EXPECT_EQ(asked, (std::vector<int>{4, 5})) << "only the newcomers are filled";
  EXPECT_EQ(list->VisibleIds(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(cells[4]->transform().parent(), &scroll->content()->transform());

  asked.clear();
  ScrollTo(2190 - 300);  // the very end
  // The view starts at 1890; entry 17 ends at 1860 and entry 18 spans 1870 to 1970.
  EXPECT_EQ(list->VisibleIds(), (std::vector<int>{18, 19, 20}));
  EXPECT_LE(scroll->content()->transform().childCount(), 4) << "cells are reused, never piled up";

  asked.clear();
  // UpdateList asks again for the cells already shown, which scrolling does not do.
  list->UpdateList();
  EXPECT_EQ(asked, (std::vector<int>{18, 19, 20}));

  asked.clear();
  list->ScrollToTop();
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
}

TEST_F(RecyclingListTest, ShortListsAndEmptyLists) {
  list->ShowList(2);
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  asked.clear();
  list->ShowList(0);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(list->VisibleIds().empty());
  // Cells from the earlier list may stay as children for reuse, but must be inactive.
  for (Transform* c : scroll->content()->transform().children()) EXPECT_FALSE(c->gameObject().activeSelf());
}
