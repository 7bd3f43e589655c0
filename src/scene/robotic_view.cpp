/*
 * Drives the arm's production: a timer in Produce restarts the clip, the clip's event calls back
 * through aniEvent->Produce into AddProduct, and that puts a pooled object under a ProductView. A
 * view circulates between three lists: products while it is on the belt, retired_ once removed,
 * idle_ from the next Produce call, then products again. SetData has to run before the first
 * Produce, because the interval is 0 until then and the timer would fire on every step. ClearData
 * is final: nothing resets cleared_, so the view neither produces nor spawns afterwards.
 */
#include "scene/robotic_view.h"

#include <algorithm>
#include <string>

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/economy_hooks.h"
#include "economy/factory_info.h"
#include "economy/robotic_info.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "scene/ani_event_proxy.h"
#include "scene/factory_view.h"
#include "scene/product_view.h"
#include "scene/scene_hooks.h"

namespace bw {

RoboticView::RoboticView(FactoryView* factory_) : factory(factory_) {
  RoboticInfo = factory->FactoryInfo->RoboticInfo.get();
  if (factory->roboticTran) go = &factory->roboticTran->gameObject();
  if (factory->roboticUITran) UIGo = &factory->roboticUITran->gameObject();
  if (factory->roboticInfoUITran) InfoUIGo = &factory->roboticInfoUITran->gameObject();
  // Without a robotic node go stays null, and Produce then returns before the timer moves.
  if (go) {
    Tran = &go->transform();
    btnOpen = go->GetComponent<engine::Button>();
    if (btnOpen) openListener_ = btnOpen->onClick.AddListener([this] { OnOpenClick(); });
    upFx = Util::GetChildControl<engine::ParticleSystem>(go, "Att Up");
    unlockFx = Util::GetChildControl<engine::ParticleSystem>(go, "AppearFX");
    animator = Util::GetChildControl<engine::Animator>(go, "joint1/joint5");
    aniEvent = Util::GetChildControl<AniEventProxy>(go, "joint1/joint5");
    for (engine::Transform* child : Tran->children())
      if (child->gameObject().name().find("LV") != std::string::npos) itemList.push_back(child);
  }
  // The callback captures this, so ClearData has to unset it before the view goes away.
  if (aniEvent) aniEvent->Produce = [this] { AddProduct(); };
  // Our addition: an arm built while the speed boost runs starts at double speed.
  TimeMul = BoostMgr::Instance().DoubleSpeed ? 2.0f : 1.0f;
  subs_.Add<&RoboticView::OnSpeedBoostOpen>(SendType::SpeedBoostOpen, this);
}

RoboticView::~RoboticView() { ClearData(); }

void RoboticView::SetData(bw::RoboticInfo* info) {
  RoboticInfo = info;
  // The timer starts full, so the first Produce call that gets past its checks fires at once
  // instead of waiting one interval.
  intervalTime = curTime = RoboticInfo->ProduceTime();
  InitUI();
  RefreshView();
}

void RoboticView::InitUI() { RoboticUI = SceneHooks::CreateRoboticUI(*this); }

void RoboticView::OnOpenClick() {
  if (RoboticUI) RoboticUI->OnUIClick();
}

void RoboticView::Refresh() {
  if (RoboticUI) RoboticUI->Refresh();
}

void RoboticView::RefreshUI() { Refresh(); }

void RoboticView::CloseUI() {
  if (RoboticUI) RoboticUI->CloseUI();
}

void RoboticView::RefreshView() {
  std::string shown = engine::Format("LV{0}", RoboticInfo->GetShowStep());
  // Names must match exactly: for step 5 only "LV5" is shown, and every other collected child is
  // hidden.
  for (engine::Transform* item : itemList) item->gameObject().SetActive(item->gameObject().name() == shown);
}

void RoboticView::LevelUp() {
  int32_t level = RoboticInfo->Level();
  // Level 7 plays only the small effect; level 10, level 1 and the maximum level take the other
  // branch, which also swaps the look.
  if (level < bw::RoboticInfo::MaxLevel && level != 1 && level % 5 != 0) {
    if (upFx) upFx->Play();
  } else {
    if (unlockFx) unlockFx->Play();
    RefreshView();
  }
  // curTime is left alone, so time already run counts towards the new interval.
  intervalTime = RoboticInfo->ProduceTime();
  ToolMgr::Spring(Tran, 1.1f);
}

void RoboticView::RefreshProfit() {
  RoboticInfo->RefreshProfit();
  intervalTime = RoboticInfo->ProduceTime();
}

void RoboticView::ClearData() {
  // The destructor calls this too, so a second run must do nothing.
  if (cleared_) return;
  cleared_ = true;
  if (aniEvent) aniEvent->Produce = nullptr;
  // The list is emptied before the products are cleared: a RemoveProduct call made meanwhile finds
  // nothing and cannot change the vector being looped over.
  std::vector<std::unique_ptr<ProductView>> live = std::move(products);
  products.clear();
  if (RoboticUI) RoboticUI->ClearData();
  RoboticUI.reset();
  for (auto& product : live) product->ClearData();
  retired_.clear();
  idle_.clear();
  if (btnOpen) btnOpen->onClick.RemoveListener(openListener_);
  subs_.Clear();
}

void RoboticView::Produce(float deltaTime) {
  // Done before the checks below, so views are recycled even while the arm is hidden or the
  // factory locked.
  for (auto& product : retired_) idle_.push_back(std::move(product));
  retired_.clear();
  if (cleared_ || !go || !go->activeInHierarchy() || !factory->FactoryInfo->IsUnlock()) return;
  curTime += deltaTime * TimeMul;
  if (curTime < intervalTime) return;
  // The excess is kept, as the floors' timers keep theirs: dropped, it would
  // round every interval up to whole frames and the arm would emit up to a
  // frame's worth fewer products than the income shown assumes.
  curTime = curTime - intervalTime < intervalTime ? curTime - intervalTime : 0.0f;
  if (animator)
    animator->Play("ProcessScale", 0, 0.0f);
  else
    AddProduct();  // an arm without its clip still produces
}

void RoboticView::AddProduct() {
  if (cleared_) return;
  // The pooled object is fetched first, so that an empty-handed return leaves idle_ untouched.
  engine::GameObject* productGo = ObjectPool::Instance().Get("Props", "Props", false);
  if (!productGo) return;
  std::unique_ptr<ProductView> product;
  if (idle_.empty()) {
    product = std::make_unique<ProductView>(productGo);
  } else {
    // The longest gone first: a shot still in flight at a product just gone
    // then rarely finds its view on a new product.
    product = std::move(idle_.front());
    idle_.erase(idle_.begin());
    product->Bind(productGo);
  }
  product->SetData(factory);
  products.push_back(std::move(product));
  // Sent again at each further spawn for as long as the guide stays at step 1.
  if (products.size() > 1 && EconomyHooks::GuideStep() == 1) Send::SendMsg(SendType::Guide);
}

void RoboticView::RemoveProduct(ProductView* product) {
  auto it =
      std::find_if(products.begin(), products.end(), [product](const auto& p) { return p.get() == product; });
  if (it == products.end()) return;
  // Moving the pointer keeps the view alive in retired_; the erase below only drops the emptied
  // slot.
  retired_.push_back(std::move(*it));
  products.erase(it);
}

ProductView* RoboticView::GetProductFromGo(const engine::GameObject* productGo) const {
  for (const auto& product : products)
    if (product->go == productGo) return product.get();
  return nullptr;
}

void RoboticView::FindProducts(engine::Vector3 position, float radius, std::vector<ProductView*>& out) const {
  out.clear();
  for (const auto& product : products)
    if (engine::Vector3::Distance(product->Tran->position(), position) < radius) out.push_back(product.get());
}

bool RoboticView::IsLive(const ProductView* product) const {
  // Compares addresses without following the pointer, so a stale one may be asked about. Views are
  // reused, though: an old pointer counts as live again once its view is bound to a new product.
  return std::any_of(products.begin(), products.end(),
                     [product](const auto& p) { return p.get() == product; });
}

void RoboticView::ProcessingProduct(engine::Vector3 pos) {
  if (products.empty()) return;
  // Hits are gathered first, so a product leaving the list during Process cannot upset the loop.
  // Its pointer stays good, since RemoveProduct moves the view to retired_.
  std::vector<ProductView*> hit;
  for (const auto& product : products)
    if (engine::Vector3::Distance(product->Tran->position(), pos) < MIN_DIS_PROCESS)
      hit.push_back(product.get());
  for (ProductView* product : hit) product->Process(RoboticInfo->Level(), true);
}

void RoboticView::ChangeSpline() {
  for (const auto& product : products) product->SwitchSpline();
}

void RoboticView::OnSpeedBoostOpen(Payload objs) {
  std::optional<bool> on = PayloadArg<bool>(objs, 0, "RoboticView.OnSpeedBoostOpen");
  // A payload that yields no flag leaves the speed as it was. At 2.0 a 2 s interval passes in 1 s.
  if (on) TimeMul = *on ? 2.0f : 1.0f;
}

}  // namespace bw
