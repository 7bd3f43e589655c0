/*
 * Offers the sign-in calendar at start-up and fills it with day cells. OfferAtStartUp decides
 * whether the window is due, and ShowWaiting opens it once the other pop-ups are out of the way;
 * both are static and share due_, so they work without a window object. Once open, the window
 * lists the days of SignMgr and lists them again on each SignDayChange.
 */
#include "ui/sign_window.h"

#include <string>

#include "core/util.h"
#include "economy/new_floor_queue.h"
#include "economy/offline_mgr.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "features/guide_mgr.h"
#include "features/sign_mgr.h"
#include "ui/new_floor_window.h"
#include "ui/offline_window.h"

namespace bw {

namespace {

// No start-up pop-up before it is open or still to come.
bool OthersAnswered() {
  // Each pop-up is checked twice, once for an offer still waiting and once for its window being on
  // screen.
  const WindowMgr& windows = WindowMgr::Instance();
  return NewFloorQueue::Instance().Pending().empty() &&
         !windows.IsOpen(WindowMgr::ClassName<NewFloorWindow>()) &&
         OfflineMgr::Instance().OfferReward() <= 0.0 &&
         !windows.IsOpen(WindowMgr::ClassName<OfflineWindow>());
}

}  // namespace

void SignWindow::OfferAtStartUp() {
  due_ = GuideMgr::Instance().IsFinishGuide && SignMgr::Instance().HasCanSign();
  ShowWaiting();
}

void SignWindow::ShowWaiting() {
  // While another pop-up holds it back, due_ stays set, so ShowWaiting has to be called again
  // after that pop-up is answered.
  if (!due_ || !OthersAnswered()) return;
  // Cleared before the window opens, so a further call finds nothing due and the offer is made
  // once.
  due_ = false;
  WindowMgr::Instance().OpenWindow<SignWindow>();
}

void SignWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(go, "btnClose");
  dayPrefab = Util::GetChildControl<engine::GameObject>(go, "panelDay/dayPrefab");
  // The cell placed in the panel stays hidden; the visible ones are copies of kDayTemplate.
  if (dayPrefab) dayPrefab->SetActive(false);
  if (auto* panel = Util::GetChildControl<engine::GameObject>(go, "panelDay"))
    transListParent = &panel->transform();
}

void SignWindow::OnPreOpen() {
  // Must come before the cells are filled, because they draw the state stored in each SignInfo.
  SignMgr::Instance().RefreshList();
  RefreshList();
}

void SignWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  subs_.Add<&SignWindow::OnSignDayChange>(SendType::SignDayChange, this);
}

void SignWindow::ClearMsg() {
  buttons_.Clear();
  subs_.Clear();
}

// Cells are reused by position and made only when the list outgrows them. With 5 cells and 7 days,
// the first five are refilled and "day6" and "day7" are added; with 3 days, the last two of those
// 5 cells are cleared.
void SignWindow::RefreshList() {
  const auto& days = SignMgr::Instance().signInfoList;
  for (size_t i = 0; i < days.size(); ++i) {
    if (i == signProxyList.size()) {
      auto cell = engine::Resources::Load<engine::ObjectTemplate>(kDayTemplate);
      if (!cell || !transListParent) {
        engine::Debug::LogError(std::string("SignWindow: no day cell to copy (") + kDayTemplate + ")");
        // There is no cell at index i to fill, so the loop has to end here; the cells before it
        // keep their days.
        break;
      }
      engine::GameObject* copy = engine::Instantiate(*cell, transListParent);
      // Numbered from 1 in day order, so each cell has a path of its own.
      copy->SetName("day" + engine::ToText(static_cast<int32_t>(i + 1)));
      signProxyList.push_back(std::make_unique<SignItemView>(copy));
    }
    signProxyList[i]->SetData(days[i].get());
  }
  for (size_t i = days.size(); i < signProxyList.size(); ++i) signProxyList[i]->ClearData();
}

void SignWindow::OnCloseClick() { WindowMgr::Instance().CloseWindow<SignWindow>(); }

}  // namespace bw
