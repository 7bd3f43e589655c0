#include "scene/floor_proxy.h"

#include <string>

#include "core/object_pool.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/floor_info.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"
#include "engine/tween/tweens.h"
#include "scene/ani_event_proxy.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "scene/robotic_view.h"

namespace bw {

void FloorProxy::Load(const engine::TemplateFields& fields) {
  ItemParent = fields.GetObjectRef("ItemParent");
  if (engine::GameObject* node = fields.GetObjectRef("animator"))
    animator = node->GetComponent<engine::Animator>();
  if (engine::GameObject* node = fields.GetObjectRef("processPoint")) processPoint = &node->transform();
  if (engine::GameObject* node = fields.GetObjectRef("bulletPos")) bulletPos = &node->transform();
  if (fields.Has("processType")) {
    std::string text = fields.GetString("processType");
    if (auto parsed = ParseProcessType(text))
      type = *parsed;
    else
      engine::Debug::LogWarning(fields.source() + ": FloorProxy type \"" + text + "\" is no ProcessType");
  }
  effectDis = fields.GetFloat("effectDis", effectDis);
}

// Registered at the first activation, which the template's instantiation
// gives every floor, so a floor built while locked still hears the boost.
void FloorProxy::Awake() {
  Fx = Util::GetChildControl<engine::ParticleSystem>(&gameObject(), "joint1/joint2/joint3/Bullet");
  subs_.Add<&FloorProxy::OnSpeedBoostOpen>(SendType::SpeedBoostOpen, this);
}

void FloorProxy::OnDestroy() {
  subs_.Clear();
  for (const Shot& shot : shots_) shot.tween.Kill();
  shots_.clear();
}

void FloorProxy::SetData(FloorView* view) {
  floorView = view;
  FactoryView* factory = FactoryViewMgr::Instance().GetFactory(view->FloorInfo->FactoryID);
  roboticView = factory ? factory->RoboticView.get() : nullptr;
  TimeMul = BoostMgr::Instance().DoubleSpeed ? 2.0f : 1.0f;
  Refresh();
  if (animator) {
    aniEvent = gameObject().GetComponent<AniEventProxy>();
    if (aniEvent) aniEvent->process = [this] { ProcessEvent(); };
  }
}

void FloorProxy::Refresh() {
  if (!floorView) return;
  // productTime = 1 / x, x = efficiencyMul * (1 + 0.05 * level).
  float productTime = floorView->FloorInfo->GetSpeed();
  intervalTime = productTime;
  SetMachineSpeed();
}

// A machine clip lasts one second at speed 1: at the floor's speed it cycles once per productTime.
float FloorProxy::MachineSpeed() const { return intervalTime > 0.0f ? TimeMul / intervalTime : 0.0f; }

void FloorProxy::SetMachineSpeed() {
  if (animator) animator->SetSpeed(work_.empty() ? 0.0f : MachineSpeed());
}

void FloorProxy::ClearData() {
  if (aniEvent) aniEvent->process = nullptr;
  aniEvent = nullptr;
  floorView = nullptr;
  roboticView = nullptr;
  work_.clear();
}

// Each kind processes by its own path only: a clip may also play on a floor of another kind.
void FloorProxy::ProcessEvent() {
  if (floorView && type == ProcessType::AnimatorEvent) ProcessProducts(work_);
}

// The machine (its clip, or its timer) runs only while a product is in reach,
// and its cycle carries its phase over to the next product. So each product is
// worked x times per second it spends in reach whatever the phase between the
// arm's interval and the floor's cycle: a free-running machine would sample
// the products at a beat of the two, which over minutes pays several per cent
// off the income shown.
void FloorProxy::Update() {
  if (!floorView) return;
  const engine::Transform& point = processPoint ? *processPoint : transform();
  if (roboticView)
    roboticView->FindProducts(point.position(), effectDis, work_);
  else
    work_.clear();
  SetMachineSpeed();
  if (work_.empty()) return;
  curTime += engine::Time::deltaTime() * TimeMul;
  if (curTime < intervalTime) return;
  // The excess is kept (not dropped) so the period is exact rather than
  // rounded up to whole frames. A long frame still processes once.
  curTime = curTime - intervalTime < intervalTime ? curTime - intervalTime : 0.0f;
  Process();
}

void FloorProxy::Process() {
  if (type != ProcessType::Update) return;
  engine::GameObject* bullet = Fx ? ObjectPool::Instance().Get("Particle", "Bullet", false) : nullptr;
  if (!bullet) {
    ProcessProducts(work_);
    return;
  }
  Fx->Play();
  const engine::Transform& from = bulletPos ? *bulletPos : transform();
  engine::Transform& shot = bullet->transform();
  shot.SetPosition(from.position());
  shot.SetRotation(from.rotation());
  size_t slot = 0;
  while (slot < shots_.size() && shots_[slot].tween.IsActive()) ++slot;
  if (slot == shots_.size()) shots_.emplace_back();
  shots_[slot].bullet = bullet;
  shots_[slot].targets.assign(work_.begin(), work_.end());
  shots_[slot].tween = engine::Tweens::Move(shot, shot.position() - shot.forward() * 5.0f, 0.2f)
                           .SetEase(engine::Ease::Linear)
                           .OnComplete([this, slot] { Land(slot); });
}

// The shot works the products it was fired at.
void FloorProxy::Land(size_t slot) {
  ObjectPool::Instance().Recycle(shots_[slot].bullet, false, true);
  // The floor may have been unbound while the shot flew.
  if (floorView) ProcessProducts(shots_[slot].targets);
}

void FloorProxy::ProcessProducts(const std::vector<ProductView*>& targets) {
  if (!roboticView) return;
  for (ProductView* product : targets)
    if (roboticView->IsLive(product)) floorView->Process(product);
}

void FloorProxy::OnTriggerEnter(engine::Collider& other) {
  if (!floorView || type != ProcessType::Collider || !other.gameObject().CompareTag("Product")) return;
  FactoryView* current = FactoryViewMgr::Instance().currentFactoryView;
  if (!current || !current->RoboticView) return;
  if (ProductView* product = current->RoboticView->GetProductFromGo(&other.gameObject()))
    floorView->Process(product);
}

void FloorProxy::OnSpeedBoostOpen(Payload objs) {
  std::optional<bool> on = PayloadArg<bool>(objs, 0, "FloorProxy.OnSpeedBoostOpen");
  if (!on) return;
  TimeMul = *on ? 2.0f : 1.0f;
  Refresh();
}

}  // namespace bw
