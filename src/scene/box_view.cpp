/*
 * Places a box on its line, fills its slots with pooled product models, then plays the moves that
 * take it away. SetData must come before AddProduct, since it rebuilds posList, and the number of
 * models held decides which slot is next. PackUp, the destructor or a direct call ends the use
 * through ClearData, and nothing here resets cleared_ afterwards.
 */
#include "scene/box_view.h"

#include "core/object_pool.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "scene/box_line_view.h"
#include "scene/fly_item_proxy.h"
#include "scene/model_proxy.h"
#include "scene/product_view.h"

namespace bw {

BoxView::BoxView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  itemPosGO = Util::GetChildControl<engine::GameObject>(go, "ItemPos");
  collectFX = Util::GetChildControl<engine::ParticleSystem>(go, "CollectionFX");
  starFX = Util::GetChildControl<engine::ParticleSystem>(go, "StarBurst2D");
  animator = go->GetComponent<engine::Animator>();
  flyItem = go->GetComponent<FlyItemProxy>();
}

BoxView::~BoxView() { ClearData(); }

void BoxView::SetData(BoxLineView* line) {
  boxLineView = line;
  if (animator) animator->Play("Idle", 0, 0.0f);
  Tran->SetParent(line->Tran, false);
  if (line->idleBoxTran) {
    Tran->SetLocalPosition(line->idleBoxTran->localPosition());
    Tran->SetLocalEulerAngles(line->idleBoxTran->localEulerAngles());
  }
  Tran->SetLocalScale(engine::Vector3::one());
  InitPosList();
}

void BoxView::InitPosList() {
  posList.clear();
  if (itemPosGO) posList = itemPosGO->transform().children();
  models.reserve(posList.size());
}

void BoxView::AddProduct(const ProductView* product) {
  engine::GameObject* modelGo = ObjectPool::Instance().Get("Props", "BoxItems", false);
  if (!modelGo) return;
  ModelProxy* model = Util::AddMissingComponent<ModelProxy>(modelGo);
  // The slot is picked before push_back, because GetPos uses models.size() as the index of the
  // next slot.
  if (engine::Transform* slot = GetPos()) model->SetLocalPos(*slot);
  model->SetShowModel(engine::Format("{0}-{1}", product->FactoryID, product->Level));
  models.push_back(model);
}

engine::Transform* BoxView::GetPos() const {
  if (posList.empty()) return nullptr;
  // With 4 slots and 2 models the next one gets posList[2]; from the fourth model on, further ones
  // share posList[0].
  return models.size() < posList.size() ? posList[models.size()] : posList[0];
}

void BoxView::Spring() {
  ToolMgr::Spring(Tran, 1.2f);
  if (starFX) starFX->Play();
}

void BoxView::PackUp(engine::Transform* target, bool isClear) {
  if (animator) animator->Play("Move", 0, 0.0f);
  if (starFX) starFX->Play();
  ClearModel();
  if (!target) {
    if (isClear) ClearData();
    return;
  }
  tween_1 = engine::Tweens::LocalMove(*Tran, target->localPosition(), 0.5f);
  tween_2 = engine::Tweens::LocalRotate(*Tran, target->localEulerAngles(), 0.5f, engine::RotateMode::Fast);
  // Both tweens last 0.5 s, so clearing at the end of the rotation also lets the move run its
  // length.
  if (isClear) tween_2.OnComplete([this] { ClearData(); });
}

void BoxView::FlyTo(engine::Transform* parent, engine::Vector3 targetPos, engine::Vector3 targetEuler,
                    std::function<void()> action) {
  // Reparenting comes first, so that the localPosition read below is in parent's space, like
  // targetPos.
  Tran->SetParent(parent, true);
  if (!flyItem) return;
  flyItem->FlyToGoal(Tran->localPosition(), targetPos, targetEuler, [action = std::move(action)] {
    if (action) action();
  });
}

void BoxView::ClearModel() {
  for (ModelProxy* model : models) model->ClearData();
  models.clear();
}

void BoxView::ClearData() {
  if (cleared_) return;
  // Set before the cleanup, so a call that comes back in during it returns at once.
  cleared_ = true;
  ClearModel();
  tween_1.Kill();
  tween_2.Kill();
  if (flyItem) flyItem->KillTween();
  ObjectPool::Instance().Recycle(go, false, true);
}

}  // namespace bw
