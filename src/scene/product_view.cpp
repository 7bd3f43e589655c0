/*
 * Carries one product from the start of the belt to its box. SetData attaches it to a factory and
 * starts it along the spline; Process then adds progress, which LevelUp turns into a new model and
 * a new target from the product table. Reaching the spline's end packs it, and ClearData returns
 * the scene object to the pool and tells the arm. Bind must come before each new life, because it
 * resets the state and arms ClearData again.
 */
#include "scene/product_view.h"

#include <string>

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/currency_type.h"
#include "economy/economy_hooks.h"
#include "economy/factory_info.h"
#include "economy/tool_mgr.h"
#include "engine/fx/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "refdata/achievement_type.h"
#include "refdata/ref_product.h"
#include "scene/box_line_view.h"
#include "scene/color_mgr.h"
#include "scene/factory_view.h"
#include "scene/robotic_view.h"
#include "scene/spline_move_proxy.h"

namespace bw {

namespace {

constexpr engine::Vector3 kFlyTextOffset{-1.2f, 4.5f, 0.8f};
// The progress bar's full width.
constexpr float kFillWidth = 1.4f;
// The tap bonus factor is single precision widened: 0.05000000074505806.
constexpr double kTapIncomeShare = static_cast<double>(0.05f);

}  // namespace

ProductView::ProductView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) { Bind(go_); }

void ProductView::Bind(engine::GameObject* go_) {
  go = go_;
  Tran = &go_->transform();
  factoryView = nullptr;
  meshRenderer = nullptr;
  preMat = {};
  Level = 1;
  FactoryID = 0;
  count = 0;
  processingCount = 0;
  star = 0.0;
  products.clear();
  colorTween = {};
  cleared_ = false;
  productTran = Util::GetChildControl<engine::Transform>(go, "Items");
  ScheduleUI = Util::GetChildControl<engine::GameObject>(go, "ScheduleUI");
  imgFill = Util::GetChildControl<engine::Transform>(go, "ScheduleUI/ImageFilling");
  splineMove = go->GetComponent<SplineMoveProxy>();
  starFx = Util::GetChildControl<engine::ParticleSystem>(go, "FXstar");
  attackFx = Util::GetChildControl<engine::ParticleSystem>(go, "AttackFX");
  if (splineMove) splineMove->onReach = [this] { OnReach(); };
}

void ProductView::SetData(FactoryView* factory) {
  Level = 1;
  factoryView = factory;
  FactoryID = factory->FactoryInfo->FactoryID;
  Tran->SetParent(factory->propsTran, true);
  Tran->SetLocalScale(engine::Vector3::one());
  if (ScheduleUI) ScheduleUI->SetActive(false);
  if (imgFill) imgFill->SetLocalScale({0.0f, imgFill->localScale().y, imgFill->localScale().z});
  if (splineMove) splineMove->Move(factory->CurSpline);
  // The model list must be filled first, as RefreshProducts picks the shown model from it.
  InitProducts();
  RefreshProducts();
  SetProcessCount();
}

void ProductView::InitProducts() {
  products.clear();
  if (!productTran) return;
  products.reserve(productTran->children().size());
  for (engine::Transform* child : productTran->children()) products.push_back(&child->gameObject());
}

void ProductView::RefreshProducts() {
  // Factory 3 at level 2 shows the child named "3-2" and hides its siblings.
  std::string shown = engine::Format("{0}-{1}", FactoryID, Level);
  engine::GameObject* active = nullptr;
  for (engine::GameObject* model : products) {
    bool show = model->name() == shown;
    model->SetActive(show);
    if (show) active = model;
  }
  if (!active) return;
  // Has to run while meshRenderer still points at the old model; otherwise a flash cut short by a
  // level-up would leave that model red.
  RestoreMaterial();
  meshRenderer = active->GetComponentInChildren<engine::MeshRenderer>(true);
  if (meshRenderer) preMat = meshRenderer->sharedMaterial();
}

void ProductView::RestoreMaterial() {
  colorTween.Kill();
  if (meshRenderer && preMat) meshRenderer->SetSharedMaterial(preMat);
}

void ProductView::SetProcessCount() {
  for (const auto& entry : RefProduct::cacheMap) {
    // The first row of this level wins, whatever the factory.
    if (entry.row->Level != Level) continue;
    processingCount = entry.row->Count;
    star = entry.row->Star;
    return;
  }
}

void ProductView::Process(int32_t value, bool isAttack) {
  // Stops an earlier flash, whose end would otherwise cut the new one short.
  colorTween.Kill();
  count += value;
  ToolMgr::Spring(Tran, 1.2f);
  if (ScheduleUI) ScheduleUI->SetActive(true);
  // LevelUp sets count to zero before the bar is drawn, so any excess is lost: at 9 of 10, a value
  // of 3 gives the next level with an empty bar, not 2 points of progress.
  if (count >= processingCount) LevelUp();
  if (imgFill) {
    // A count of 3 out of 12 fills 0.25, an x scale of 0.35. The check avoids dividing by zero
    // when no table row has set a target.
    float fill = processingCount > 0 ? static_cast<float>(count) / static_cast<float>(processingCount) : 0.0f;
    engine::Vector3 scale = imgFill->localScale();
    imgFill->SetLocalScale({fill * kFillWidth, scale.y, scale.z});
  }
  if (meshRenderer && ColorMgr::Instance().redMat) {
    meshRenderer->SetSharedMaterial(ColorMgr::Instance().redMat);
    // A tween of nothing, for its clock: captureless lambdas need no heap.
    colorTween = engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f)
                     .SetEase(engine::Ease::Flash)
                     .SetTarget(*go)
                     .OnComplete([this] {
                       if (meshRenderer && preMat) meshRenderer->SetSharedMaterial(preMat);
                     });
  }
  // A floor's processing ends here; the guide step, hit mark and cash below belong to taps.
  if (!isAttack) {
    if (attackFx) attackFx->Play();
    return;
  }
  FinishGuide(1);
  if (starFx) starFx->Play();
  engine::Vector3 position = Tran->position();
  Send::SendMsg(SendType::AddAttack, {position});
  // An income of 200 per second makes a tap worth about 11; the added 1 keeps a tap worth
  // something while the income is still zero.
  double amount = factoryView->FactoryInfo->FloorsPerSecondIncome * kTapIncomeShare + 1.0;
  Send::SendMsg(SendType::AddCoin, {FactoryID, amount});
  Send::SendMsg(SendType::FlyText, {amount, position + kFlyTextOffset, CurrencyType::Cash});
}

void ProductView::LevelUp() {
  count = 0;
  // Level stops at 10, but count still restarts, so a product at the top level keeps filling its
  // bar again and again.
  if (Level <= 9) Level += 1;
  factoryView->FactoryInfo->CheckProductLevel(Level);
  RefreshProducts();
  SetProcessCount();
}

void ProductView::SwitchSpline() {
  if (splineMove) splineMove->SwitchSpline(factoryView->CurSpline);
}

void ProductView::OnReach() { Pack(); }

void ProductView::Pack() {
  // The box line and the achievement need this view's level and object, so both come before
  // ClearData, after which the view may no longer exist.
  if (factoryView->BoxLineView) factoryView->BoxLineView->PackUp(this);
  Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, Level, int32_t{1}, FactoryID});
  ClearData();
}

void ProductView::ClearData() {
  if (cleared_) return;
  // Set before the work below, so that a second call can't recycle the same object twice.
  cleared_ = true;
  // A product cleared mid-flash would otherwise go back to the pool red.
  RestoreMaterial();
  if (splineMove) {
    splineMove->onReach = nullptr;
    splineMove->ClearData();
  }
  ObjectPool::Instance().Recycle(go, false, true);
  // Last: the arm may free this view here.
  if (factoryView && factoryView->RoboticView) factoryView->RoboticView->RemoveProduct(this);
}

void ProductView::FinishGuide(int32_t value) {
  // Sends nothing unless the tutorial is at this very step, so ordinary taps don't advance it.
  if (EconomyHooks::GuideStep() == value) Send::SendMsg(SendType::FinishGuide);
}

}  // namespace bw
