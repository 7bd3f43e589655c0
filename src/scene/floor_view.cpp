/*
 * Ties one floor's scene object to its FloorInfo: shows the machine model for its level, plays the
 * opening and level-up effects and turns processed products into income. SetData binds the model
 * and passes this view to the FloorProxy, which decides when a product is worked and calls Process
 * back. ClearData undoes the binding and also runs from the destructor, so it has to stand a
 * second call.
 */
#include "scene/floor_view.h"

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/currency_type.h"
#include "economy/floor_info.h"
#include "economy/floor_state.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "scene/floor_proxy.h"
#include "scene/product_view.h"
#include "scene/scene_hooks.h"

namespace bw {

namespace {

// Where the floating amount rises, from the product.
constexpr engine::Vector3 kFlyTextOffset{-1.2f, 4.5f, 0.8f};
// Compared with the index given to SetData, not with an ID from the model.
constexpr int32_t kLightningFloor = 9;
// The level label rises from above the machine and is gone with its clip.
constexpr engine::Vector3 kLevelLabelOffset{0.0f, 3.8f, 0.0f};
constexpr float kLevelLabelTime = 1.4f;
// A newly opened machine grows out of its base.
constexpr float kOpenTime = 0.45f;
constexpr float kOpenStartHeight = 0.05f;

}  // namespace

FloorView::FloorView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  uiPosTran = Util::GetChildControl<engine::Transform>(go, "UIPos");
  floorUIPosTran = Util::GetChildControl<engine::Transform>(go, "FloorUIPos");
  upFx = Util::GetChildControl<engine::ParticleSystem>(go, "Att Up");
  unlockFx = Util::GetChildControl<engine::ParticleSystem>(go, "AppearFX");
  btnUI = go->GetComponent<engine::Button>();
  if (btnUI) clickListener_ = btnUI->onClick.AddListener([this] { OnUIClick(); });
  floorProxy = go->GetComponent<FloorProxy>();
  if (!floorProxy) {
    engine::Debug::LogError("FloorView: no FloorProxy on " + go->name());
    return;
  }
  animator = floorProxy->animator;
  // Children tagged FX stay out of the list, because RefreshView hides each listed child whose
  // name does not match the level.
  if (floorProxy->ItemParent)
    for (engine::Transform* child : floorProxy->ItemParent->transform().children())
      if (!child->gameObject().CompareTag("FX")) itemList.push_back(child);
}

void FloorView::SetData(bw::FloorInfo* info, int32_t index) {
  FloorInfo = info;
  Index = index;
  info->GetSpeed();
  // The proxy reads the factory ID and speed through this view at once, so FloorInfo must be set
  // before this call.
  if (floorProxy) floorProxy->SetData(this);
  InitFloorUI();
  RefreshView();
}

void FloorView::InitFloorUI() { floorUI = SceneHooks::CreateFloorUI(*this); }

FloorView::~FloorView() { ClearData(); }

void FloorView::ClearData() {
  if (btnUI) btnUI->onClick.RemoveListener(clickListener_);
  // Nulled so that a second call does not remove the listener again.
  btnUI = nullptr;
  // Drops the proxy's pointer back to this view; a shot still in flight then lands without
  // processing anything.
  if (floorProxy) floorProxy->ClearData();
  if (floorUI) floorUI->ClearData();
  floorUI.reset();
}

void FloorView::OnUIClick() {
  if (floorUI) floorUI->OnUIClick();
}

void FloorView::RefreshUI() {
  if (floorUI) floorUI->Refresh();
}

void FloorView::CloseUI() {
  if (floorUI) floorUI->CloseUI();
}

void FloorView::RefreshView() {
  if (!FloorInfo) return;
  go->SetActive(FloorInfo->State == FloorState::Unlock);
  // The name must match exactly: step 3 shows the child "LV3" and hides the other listed ones.
  std::string shown = engine::Format("LV{0}", FloorInfo->GetShowStep());
  for (engine::Transform* item : itemList) item->gameObject().SetActive(item->gameObject().name() == shown);
  if (floorProxy) floorProxy->Refresh();
}

void FloorView::LevelUp() {
  if (!FloorInfo) return;
  int32_t level = FloorInfo->Level();
  // The model is picked again at levels 5, 10 and 15 and at each level from 25 on; at 12 or 20
  // only the speed below is refreshed.
  if ((level <= 15 && level % 5 == 0) || level >= 25) RefreshView();
  if (upFx) upFx->Play();
  if (floorProxy) floorProxy->Refresh();
  ToolMgr::Spring(Tran, 1.1f);
  ShowLevelLabel(level);
}

void FloorView::Unlock() {
  // Comes first because it activates the object, provided the model's state is already Unlock.
  RefreshView();
  if (unlockFx) unlockFx->Play();
  // Only the height is squashed: it grows from 0.05 to 1 in 0.45 s, and OutBack overshoots
  // slightly before settling.
  Tran->SetLocalScale({1.0f, kOpenStartHeight, 1.0f});
  engine::Tweens::Scale(*Tran, 1.0f, kOpenTime).SetEase(engine::Ease::OutBack).SetTarget(*go);
}

void FloorView::ShowLevelLabel(int32_t level) const {
  engine::GameObject* label = ObjectPool::Instance().Get("Particle", "LevelUpText", false);
  if (!label) return;
  label->transform().SetPosition(Tran->position() + kLevelLabelOffset);
  // The label is pooled, so its clip is reset to play from the start on reuse.
  if (auto* animator = label->GetComponent<engine::Animator>()) animator->Rebind();
  if (auto* text = label->GetComponentInChildren<engine::TextLabel>(true))
    text->SetText(engine::Format("Lv{0}", level));
  // Captures only the label, so the timer does not depend on this view still existing.
  ToolMgr::Timer(kLevelLabelTime, [label] { ObjectPool::Instance().Recycle(label, true, true); });
}

void FloorView::Refresh() {
  if (floorProxy) floorProxy->Refresh();
  RefreshUI();
}

void FloorView::Process(ProductView* product) {
  if (!FloorInfo || !product) return;
  // Read once, so the coins credited and the amount floating up agree.
  double gain = FloorInfo->GetGain();
  ++processCount;
  product->Process(FloorInfo->Attack, false);
  Send::SendMsg(SendType::AddCoin, {FloorInfo->FactoryID, gain});
  Send::SendMsg(SendType::FlyText, {gain, product->Tran->position() + kFlyTextOffset, CurrencyType::Cash});
  if (Index == kLightningFloor) PlayLightning(*product);
}

void FloorView::PlayLightning(const ProductView& product) const {
  engine::GameObject* lightning = ObjectPool::Instance().Get("Particle", "Lightning", false);
  if (!lightning) return;
  engine::Transform& t = lightning->transform();
  t.SetPosition(Tran->position() + engine::Vector3::up() * 3.6f);
  t.LookAt(product.Tran->position());
  // LookAt serves only to find the heading: a yaw of 30 becomes 220, while pitch is fixed at 16
  // and roll at 0.
  t.SetEulerAngles({16.0f, t.eulerAngles().y + 190.0f, 0.0f});
  if (auto* fx = lightning->GetComponent<engine::ParticleSystem>()) fx->Play();
  ToolMgr::Timer(2.0f, [lightning] { ObjectPool::Instance().Recycle(lightning, false, true); });
}

}  // namespace bw
