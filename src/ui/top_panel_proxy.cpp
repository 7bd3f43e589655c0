/*
 * Drives the buttons of the top panel and passes opening, closing and frame updates on to three
 * smaller panels. OnOpen fills those panels, sets the buttons' first state and then subscribes;
 * OnClose undoes the connections. From then on messages call the refresh methods, which work out
 * visibility again from the managers rather than from the payload.
 */
#include "ui/top_panel_proxy.h"

#include "core/send.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/camera/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "ui/window_mgr.h"

namespace bw {

namespace {

constexpr const char* kShopWindow = "ShopWindow";

// A button that was not found is skipped, so callers need no check of their own.
void SetShown(engine::Button* button, bool shown) {
  if (button) Util::SetExpandActive(&button->gameObject(), shown);
}

// Whether the floor's view stands inside the main camera's picture.
bool IsFloorOnScreen(const FloorInfo& floor) {
  const FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  // The floor is looked up only in a factory view that is in use; otherwise the result is null and
  // the floor counts as on screen below.
  const FloorView* floorView = view && view->IsInUse() ? view->GetFloorViewWithInfo(&floor) : nullptr;
  const engine::Camera* camera = engine::Camera::Main();
  // With no view to show there is nothing off screen to fly to.
  if (!floorView || !camera) return true;
  return ToolMgr::IsInCameraView(floorView->Tran->position(), *camera);
}

}  // namespace

TopPanelProxy::TopPanelProxy(engine::GameObject* go) : ItemGO(go) {
  Trans = go ? &go->transform() : nullptr;
  btnSpin = Util::GetChildControl<engine::Button>(go, "btnSpin/tip/BtnTip");
  btnMultiple = Util::GetChildControl<engine::Button>(go, "btnMultiple/tip/BtnTip");
  txtMultiple = Util::GetChildControl<engine::Text>(go, "btnMultiple/tip/BtnTip/Image/Text");
  btnNewFloor = Util::GetChildControl<engine::Button>(go, "btnNewFloor");
  // The three panels are created whether or not their nodes are found, so the other methods call
  // them without a null check.
  ceoPanelProxy =
      std::make_unique<CEOPanelProxy>(Util::GetChildControl<engine::GameObject>(go, "LeftPanel/CEO"));
  timePanelProxy = std::make_unique<TimePanelProxy>(
      Util::GetChildControl<engine::GameObject>(go, "LeftPanel/TimeProgress"));
  signPanelProxy =
      std::make_unique<SignPanelProxy>(Util::GetChildControl<engine::GameObject>(go, "LeftPanel/Sign"));
}

void TopPanelProxy::OnOpen() {
  ceoPanelProxy->SetData();
  timePanelProxy->SetData();
  signPanelProxy->SetData();
  RefreshNewFloorTip();
  // Both refreshes set the boost button, and the later call decides: here that is RefreshBoost,
  // which goes by whether a description exists.
  RefreshBoost();
  buttons_.AddWindow(btnSpin, "SpinWindow");
  buttons_.Add(btnMultiple, [] { WindowMgr::Instance().OpenWindow(kShopWindow); });
  buttons_.Add(btnNewFloor, [this] { OnBtnNewFloorClick(); });
  // Gold, floors, the factory and the camera can each change the answer of RefreshNewFloorTip, so
  // all four messages run it again.
  for (SendType type :
       {SendType::GoldChange, SendType::FloorUnlock, SendType::FactoryChange, SendType::CameraClosetChange})
    subs_.Add<&TopPanelProxy::OnRefreshNewFloorTip>(type, this);
  subs_.Add<&TopPanelProxy::OnRefreshBoost>(SendType::TotalBoostMulChange, this);
  subs_.Add<&TopPanelProxy::OnShowTopPanel>(SendType::ShowTopPanel, this);
  subs_.Add<&TopPanelProxy::OnHideTopPanel>(SendType::HideTopPanel, this);
  subs_.Add<&TopPanelProxy::OnShowTopPanel>(SendType::UnlockAllView, this);
}

void TopPanelProxy::OnClose() {
  ceoPanelProxy->ClearData();
  timePanelProxy->ClearData();
  signPanelProxy->ClearData();
  buttons_.Clear();
  subs_.Clear();
}

void TopPanelProxy::Update(float deltaTime) { timePanelProxy->Update(deltaTime); }

void TopPanelProxy::ShowBtn(bool show) { Util::SetExpandActive(ItemGO, show); }

void TopPanelProxy::RefreshNewFloorTip() {
  // A total of exactly 1 means no boost and hides the button; a total of 2 shows it if the shop
  // window exists.
  ShowMultiple(BoostMgr::Instance().GetTotalMul() > 1.0f);
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  const FloorInfo* floor = factory ? factory->GetLastFloor(false) : nullptr;
  // The order of the tests matters: a null floor stops the chain before it is dereferenced, and
  // the camera is asked only about a floor that can be unlocked.
  SetShown(btnNewFloor, floor && FactoryMgr::Instance().IsLastFloorCanUnlock() && !IsFloorOnScreen(*floor));
}

void TopPanelProxy::OnBtnNewFloorClick() {
  // Hidden at once on the tap; the next refresh message decides again whether it should show.
  SetShown(btnNewFloor, false);
  Send::SendMsg(SendType::CameraToLastLockFloor);
}

void TopPanelProxy::RefreshBoost() {
  std::optional<std::string> des = BoostMgr::Instance().GetBoostMulDes();
  // Without a description the old text stays, but the button carrying it is hidden.
  if (des && txtMultiple) txtMultiple->SetText(*des);
  ShowMultiple(des.has_value());
}

void TopPanelProxy::ShowMultiple(bool show) {
  SetShown(btnMultiple, show && WindowMgr::HasWindow(kShopWindow));
}

}  // namespace bw
