#include "scene/item_bubble_view.h"

#include "core/send.h"
#include "core/util.h"
#include "economy/economy_hooks.h"
#include "economy/new_floor_queue.h"
#include "engine/scene/game_object.h"

namespace bw {

namespace {

// The tutorial step that points at the bubble.
constexpr int32_t kBubbleGuideStep = 5;
constexpr float kFocusSize = 15.0f;

}  // namespace

ItemBubbleView::ItemBubbleView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  guide = Util::GetChildControl<engine::GameObject>(go, "Guide");
  subs_.Add<&ItemBubbleView::SetItemBubble>(SendType::SetItemBubble, this);
  subs_.Add<&ItemBubbleView::Guide>(SendType::Guide, this);
}

ItemBubbleView::~ItemBubbleView() { ClearData(); }

void ItemBubbleView::SetData(int32_t factoryID) {
  FactoryID = factoryID;
  go->SetActive(false);
  ShowGuide();
}

void ItemBubbleView::SetItemBubble(Payload objs) {
  std::optional<const NewFloorInfo*> info =
      PayloadArg<const NewFloorInfo*>(objs, 0, "ItemBubbleView.SetItemBubble");
  if (!info || !*info || (*info)->FactoryID != FactoryID) return;
  curInfo = **info;
  SetShow();
}

void ItemBubbleView::SetShow() {
  go->SetActive(true);
  FocusIfGuided();
}

void ItemBubbleView::Guide(Payload) {
  ShowGuide();
  FocusIfGuided();
}

void ItemBubbleView::ShowGuide() {
  if (guide) guide->SetActive(EconomyHooks::GuideStep() == kBubbleGuideStep);
}

void ItemBubbleView::FocusIfGuided() {
  if (guide && guide->activeSelf() && go->activeSelf())
    Send::SendMsg(SendType::CameraFocus, {Tran->position(), kFocusSize});
}

void ItemBubbleView::OnClick() {
  if (!curInfo) return;
  NewFloorQueue::Announce(*curInfo);
  go->SetActive(false);
  if (guide && guide->activeSelf()) {
    guide->SetActive(false);
    Send::SendMsg(SendType::FinishGuide);
  }
}

void ItemBubbleView::ClearData() {
  if (cleared_) return;
  cleared_ = true;
  go->SetActive(false);
  if (guide) guide->SetActive(false);
  subs_.Clear();
}

}  // namespace bw
