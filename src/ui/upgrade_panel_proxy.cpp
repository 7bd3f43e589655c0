/*
 * Feeds one tab's recycling list with research entries and wires the button that selects the tab.
 * The constructor looks up the controls and gives the list its cell callback. SetData then stores
 * the entries in infoList and tells the list how many there are, and ScrollCallBack turns a cell
 * id into an index into that vector. ClearData undoes only the title binding, which the next
 * SetData makes again.
 */
#include "ui/upgrade_panel_proxy.h"

#include "core/util.h"
#include "economy/upgrade_mgr.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "ui/research_window.h"
#include "ui/upgrade_view.h"

namespace bw {

namespace {

engine::Routine ScrollToTopNextFrame(engine::RecyclingList* list) {
  co_await engine::NextFrame{};
  list->ScrollToTop();
}

}  // namespace

UpgradePanelProxy::UpgradePanelProxy(engine::GameObject* itemGO, UpgradeType type, engine::Button* title)
    : ItemGO(itemGO), upgradeType(type), btnTitle(title) {
  if (!ItemGO) return;
  Trans = &ItemGO->transform();
  SR = Util::GetChildControl<engine::ScrollRect>(ItemGO, "panel");
  circularScroll = Util::GetChildControl<engine::RecyclingList>(ItemGO, "panel");
  upgradeTemplate = Util::GetChildControl<engine::GameObject>(ItemGO, "panel/upgrades/upgrade");
  if (upgradeTemplate) upgradeTemplate->SetActive(false);
  // The callback captures this, so the proxy must live as long as the list can still ask for
  // cells.
  if (circularScroll)
    circularScroll->SetCallback([this](engine::GameObject* cell, int id) { ScrollCallBack(cell, id); });
}

void UpgradePanelProxy::SetData() {
  infoList = UpgradeMgr::Instance().GetTypeList(upgradeType);
  if (circularScroll) {
    circularScroll->ShowList(static_cast<int>(infoList.size()));
    engine::RoutineRunner::Main().Start(ScrollToTopNextFrame(circularScroll), {.owner = ItemGO});
  }
  // A nonzero titleListener_ means the button is already bound, so calling SetData twice in a row
  // adds no second click handler.
  if (btnTitle && !titleListener_) titleListener_ = btnTitle->onClick.AddListener([this] { OnTitleClick(); });
}

void UpgradePanelProxy::ClearData() {
  if (btnTitle && titleListener_) btnTitle->onClick.RemoveListener(titleListener_);
  titleListener_ = 0;
}

void UpgradePanelProxy::Show(UpgradeType shown) {
  if (ItemGO) ItemGO->SetActive(shown == upgradeType);
  // The other tab's button fades back, so the player sees which tab is open.
  if (auto* group = btnTitle ? btnTitle->gameObject().GetComponent<engine::CanvasGroup>() : nullptr)
    group->SetAlpha(shown == upgradeType ? 1.0f : 0.55f);
}

void UpgradePanelProxy::RefreshList() {
  if (circularScroll) circularScroll->UpdateList();
}

void UpgradePanelProxy::OnTitleClick() {
  if (ResearchWindow* window = ResearchWindow::Instance()) window->ChangeUpgradeType(upgradeType);
}

void UpgradePanelProxy::ScrollCallBack(engine::GameObject* cell, int id) {
  if (!cell) return;
  UpgradeView* view = cell->GetComponent<UpgradeView>();
  // A recycled cell keeps its view, so cellCount_ counts the cells given a view here, not the
  // entries shown.
  if (!view) {
    // Its own name, so the console's tap reaches each entry's buttons.
    cell->SetName("cell" + engine::ToText(++cellCount_));
    view = cell->AddComponent<UpgradeView>();
  }
  // With 3 entries, ids 1 to 3 become indices 0 to 2; id 0 or 4 passes null, and the view hides
  // the cell.
  const bool listed = id >= 1 && static_cast<size_t>(id) <= infoList.size();
  view->SetData(cell, listed ? infoList[static_cast<size_t>(id - 1)] : nullptr);
}

}  // namespace bw
