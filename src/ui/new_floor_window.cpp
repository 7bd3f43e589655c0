/*
 * Presents the oldest entry of NewFloorQueue as either a floor or a product. OpenWin takes that
 * entry from the queue and hands it to Show, which copies its ids, opens the window and switches
 * between the two halves of the template. The OK button goes to the actions layer and closes
 * nothing here, so moving on to the next entry depends on the queue.
 */
#include "ui/new_floor_window.h"

#include <string>

#include "actions/new_floor_actions.h"
#include "core/util.h"
#include "economy/new_floor_queue.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_util.h"

namespace bw {

void NewFloorWindow::OpenWin(const NewFloorInfo&) {
  // While the window is open the current announcement stays on screen. The parameter goes unused
  // because the queue decides which entry is due.
  if (WindowMgr::Instance().IsOpen(WindowMgr::ClassName<NewFloorWindow>())) return;
  const auto& waiting = NewFloorQueue::Instance().Pending();
  if (waiting.empty()) return;
  if (NewFloorWindow* window = Instance()) window->Show(waiting.front());
}

void NewFloorWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  floorRoot = Util::GetChildControl<engine::GameObject>(go, "Root/RoboticArm");
  itemRoot = Util::GetChildControl<engine::GameObject>(go, "Root/Mod");
  btnOk = Util::GetChildControl<engine::Button>(go, "Root/btnOK");
  txtStar = Util::GetChildControl<engine::Text>(go, "Root/Text");
  imgFloor = Util::GetChildControl<engine::Image>(go, "Root/RoboticArm/imgIcon");
  imgItem = Util::GetChildControl<engine::Image>(go, "Root/Mod/imgIcon");
  txtTitle = Util::GetChildControl<engine::Text>(go, "Root/txtTitle");
}

void NewFloorWindow::InitMsg() {
  buttons_.Add(btnOk, [this] { OnOkClick(); });
}

void NewFloorWindow::ClearMsg() { buttons_.Clear(); }

// Star is read from info after the window has been opened, so the entry passed in must stay alive
// for the whole call.
void NewFloorWindow::Show(const NewFloorInfo& info) {
  FactoryID = info.FactoryID;
  Index = info.Index;
  isItem = info.isItem;
  WindowMgr::Instance().OpenWindow<NewFloorWindow>();
  if (floorRoot) floorRoot->SetActive(!isItem);
  if (itemRoot) itemRoot->SetActive(isItem);
  if (txtStar) {
    txtStar->gameObject().SetActive(isItem);
    txtStar->SetText(ToolMgr::ACNum(info.Star, false, 3));
  }
  UiUtil::SetText(txtTitle, isItem ? "New Product!" : "New Floor!");
  // Products are named by factory and index, floors by index alone: factory 2 with index 5 gives
  // "2_5" for a product and "Equipment5" for a floor.
  if (isItem)
    UiUtil::SetSprite(imgItem, engine::ToText(FactoryID) + "_" + engine::ToText(Index), "UI");
  else
    UiUtil::SetSprite(imgFloor, "Equipment" + engine::ToText(Index), "UI");
}

// The queue, told by the action, closes this window and shows the next one waiting.
void NewFloorWindow::OnOkClick() { actions::ConfirmNewFloor(); }

}  // namespace bw
