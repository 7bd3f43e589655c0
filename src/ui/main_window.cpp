/*
 * Passes input and messages between the screen, three panel proxies and the 3D scene. InitCtrl
 * builds the proxies, and it must run first because the later steps use them unchecked. Taps on
 * the catcher become rays from the main camera: a scene button gets the press and release
 * directly, while other hits may go out as messages. The guide step decides whether the panels
 * show at opening and where the hand points.
 */
#include "ui/main_window.h"

#include <optional>

#include "core/send.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "features/guide_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/robotic_view.h"

namespace bw {

namespace {

using engine::EventTriggerType;

// The tutorial steps that show the hand.
constexpr int32_t kTapProductStep = 1;
constexpr int32_t kCollectStep = 2;

// What the main camera sees under a screen point of the 3D scene.
std::optional<engine::RaycastHit> SceneHit(engine::Vector2 screen) {
  // Without a main camera the result is empty, so callers need to test only the hit.
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  return engine::Physics::Raycast(camera->ScreenPointToRay(screen));
}

bool ArmCanGuideClick() {
  const FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  return view && view->IsInUse() && view->RoboticView && view->RoboticView->CanGuideClick();
}

}  // namespace

void MainWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  topPanelProxy = std::make_unique<TopPanelProxy>(Util::GetChildControl<engine::GameObject>(go, "Root/Top"));
  bottomPanelProxy =
      std::make_unique<BottomPanelProxy>(Util::GetChildControl<engine::GameObject>(go, "Root/BG"));
  flyRewardProxy =
      std::make_unique<FlyRewardProxy>(Util::GetChildControl<engine::GameObject>(go, "Root/FlyReward"));
  imgCtrl = Util::GetChildControl<engine::EventTrigger>(go, "Root/imgCtrl");
  tipTextGo = Util::GetChildControl<engine::GameObject>(go, "Root/TipText");
  guideTran = Util::GetChildControl<engine::Transform>(go, "Root/Guide");
}

void MainWindow::OnPreOpen() {
  // ShowBtn returns early while this flag is true, so it is cleared to make each opening decide
  // afresh.
  isShowBtn = false;
  ShowBtn();
}

void MainWindow::OnOpen() {
  topPanelProxy->OnOpen();
  bottomPanelProxy->OnOpen();
  flyRewardProxy->OnOpen();
  OnGuide();
}

void MainWindow::OnClose() {
  topPanelProxy->OnClose();
  bottomPanelProxy->OnClose();
  flyRewardProxy->OnClose();
  BaseWindowWrapper<MainWindow>::OnClose();
}

void MainWindow::InitMsg() {
  subs_.Add<&MainWindow::OnShowButton>(SendType::ShowButton, this);
  subs_.Add<&MainWindow::OnGuide>(SendType::Guide, this);
  subs_.Add<&MainWindow::OnFlyRewardClick>(SendType::FlyRewardClick, this);
  // Without the catcher the messages still work; only pointer input is left out.
  if (!imgCtrl) return;
  downListener_ = imgCtrl->AddListener(EventTriggerType::PointerDown, [this](auto& d) { OnPointerDown(d); });
  upListener_ = imgCtrl->AddListener(EventTriggerType::PointerUp, [this](auto& d) { OnPointUp(d); });
  clickListener_ =
      imgCtrl->AddListener(EventTriggerType::PointerClick, [this](auto& d) { OnPointerClick(d); });
  dragListener_ = imgCtrl->AddListener(EventTriggerType::Drag, [this](auto& d) { OnDrag(d); });
}

void MainWindow::ClearMsg() {
  subs_.Clear();
  if (!imgCtrl) return;
  // Each id must go back with the event type it was registered under in InitMsg.
  imgCtrl->RemoveListener(EventTriggerType::PointerDown, downListener_);
  imgCtrl->RemoveListener(EventTriggerType::PointerUp, upListener_);
  imgCtrl->RemoveListener(EventTriggerType::PointerClick, clickListener_);
  imgCtrl->RemoveListener(EventTriggerType::Drag, dragListener_);
}

void MainWindow::Update() {
  if (!hasOpen) return;
  topPanelProxy->Update(engine::Time::deltaTime());
  flyRewardProxy->Update();
  // The canvases settle on the screen's size after start-up: the hand stays on the button.
  if (guideTran && guideTran->gameObject().activeSelf() && GuideMgr::Instance().GuideID() == kCollectStep)
    PlaceHandOnCollect();
}

void MainWindow::PlaceHandOnCollect() {
  if (guideTran && bottomPanelProxy->btnCollect)
    guideTran->SetPosition(bottomPanelProxy->btnCollect->transform().position());
}

void MainWindow::ShowBtn() {
  if (isShowBtn) return;
  // Step 1 gives 1 > 1, false, and the panels hide; step 2 gives true and they show.
  isShowBtn = GuideMgr::Instance().GuideID() > kTapProductStep;
  ShowPanels(isShowBtn);
}

void MainWindow::OnShowButton(Payload objs) {
  // An empty result leaves the panels as they are. isShowBtn is not updated here, so it can differ
  // from what is on screen until the next opening.
  if (std::optional<bool> show = PayloadArg<bool>(objs, 0, "MainWindow.OnShowButton")) ShowPanels(*show);
}

void MainWindow::ShowPanels(bool show) {
  topPanelProxy->ShowBtn(show);
  bottomPanelProxy->ShowBtn(show);
}

// Runs on opening and on each Guide message. Every path ends in ShowGuide, so whatever an earlier
// step left visible is corrected.
void MainWindow::OnGuide(Payload) {
  const int32_t step = GuideMgr::Instance().GuideID();
  if (step == kCollectStep && bottomPanelProxy->btnCollect) {
    // The panel may have just been shown: lay it out before reading where the button is.
    engine::Canvas::ForceUpdateCanvases();
    PlaceHandOnCollect();
    return ShowGuide(true, false);
  }
  const engine::Camera* camera = engine::Camera::Main();
  // If the camera is missing or the arm cannot take the tap yet, this falls through and hides both
  // hand and text, until another Guide message tries again.
  if (step == kTapProductStep && camera && ArmCanGuideClick()) {
    // The arm is a point in the 3D scene, so it is projected through the camera first. The collect
    // button is already a UI object, and its position is copied directly.
    if (guideTran) guideTran->SetLocalPosition(ToolMgr::WorldPosToUI(kArmGuidePos, *camera));
    return ShowGuide(true, true);
  }
  ShowGuide(false, false);
}

void MainWindow::ShowGuide(bool hand, bool text) {
  if (guideTran) Util::SetExpandActive(&guideTran->gameObject(), hand);
  Util::SetExpandActive(tipTextGo, text);
}

void MainWindow::OnPointerDown(engine::PointerEventData& data) {
  std::optional<engine::RaycastHit> hit = SceneHit(data.position);
  if (!hit) return;
  engine::GameObject& go = hit->collider->gameObject();
  if (go.CompareTag("Button")) {
    // Scene buttons act on the press, not on the release.
    curButton = &go;
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(curButton, data);
    if (auto* button = go.GetComponent<engine::Button>()) button->Press();
  } else if (!go.CompareTag("UI")) {
    // Sent only when the ray hit something tagged neither Button nor UI; a press on empty space
    // has already returned.
    Send::SendMsg(SendType::CloseUpgradeUI);
  }
}

void MainWindow::OnPointUp(engine::PointerEventData& data) {
  // The release goes to the object that took the press, even if the pointer has since moved off
  // it. Clearing curButton afterwards keeps a later release from reaching it again.
  if (curButton) engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(curButton, data);
  curButton = nullptr;
}

void MainWindow::OnPointerClick(engine::PointerEventData& data) {
  std::optional<engine::RaycastHit> hit = SceneHit(data.position);
  // Scene buttons have already acted on the press, so the click that follows must not count as a
  // tap on a product too.
  if (!hit || hit->collider->gameObject().CompareTag("Button")) return;
  // Taps on products are ignored at step 0 and count from step 1 on. The message carries the world
  // point that was hit.
  if (GuideMgr::Instance().GuideID() >= kTapProductStep)
    Send::SendMsg(SendType::ProcessingProduct, {hit->point});
}

void MainWindow::OnFlyRewardClick(Payload) { flyRewardProxy->OnRewardClick(); }

void MainWindow::OnDrag(engine::PointerEventData&) { CameraViewMgr::Instance().Drag(); }

}  // namespace bw
