/*
 * Shows an earned amount on a pooled label, rebuilding the text only when needed, and sends its
 * object back to the pool after kShowTime.
 */
#include "scene/coin_count_proxy.h"

#include <string>

#include "core/object_pool.h"
#include "economy/boost_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"

namespace bw {

void coinCountProxy::Awake() {
  text = gameObject().GetComponentInChildren<engine::TextLabel>(true);
  animator = gameObject().GetComponent<engine::Animator>();
}

void coinCountProxy::SetData(double income_) {
  if (animator) animator->Rebind();
  bool doubled = BoostMgr::Instance().GetTotalMul() == 2.0f;
  // A first call with 0 and no doubling equals the fields' starting values, so the label keeps its
  // text.
  if (income_ != income || doubled != isDouble) {
    income = income_;
    isDouble = doubled;
    if (text) {
      label_.assign("<sprite=0> ").append(ToolMgr::ACNum(income, false, 3)).append(" ");
      if (isDouble) label_.append(" x2");
      text->SetText(label_);
    }
  }
  engine::GameObject* go = &gameObject();
  ToolMgr::Timer(kShowTime, [go] { ObjectPool::Instance().Recycle(go, true, true); });
}

}  // namespace bw
