/*
 * Keeps a factory's bubble hidden until a SetItemBubble message fills and shows it; a press then
 * passes the stored level to the announcement queue and hides it again. SetData gives the factory
 * that messages are matched against. The guide marker follows the tutorial step, and while marker
 * and bubble are both active the camera is sent to the bubble.
 */
#include "scene/item_bubble_view.h"

#include "core/local_asset_mgr.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/economy_hooks.h"
#include "economy/new_floor_queue.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace bw {

namespace {

// The tutorial step that points at the bubble.
constexpr int32_t kBubbleGuideStep = 5;
constexpr float kFocusSize = 15.0f;

}  // namespace

ItemBubbleView::ItemBubbleView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  guide = Util::GetChildControl<engine::GameObject>(go, "Guide");
  imgIcon = Util::GetChildControl<engine::Image>(go, "Box/Box");
  btnClick = go->GetComponent<engine::Button>();
  if (btnClick) clickListener_ = btnClick->onClick.AddListener([this] { OnClick(); });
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
  // The message reaches the bubble of each factory, so one meant for another factory is dropped
  // here.
  if (!info || !*info || (*info)->FactoryID != FactoryID) return;
  // A copy is kept because the press comes later, when the sender's object may be gone.
  curInfo = **info;
  SetShow();
}

void ItemBubbleView::SetShow() {
  // The product's own picture, the one its announcement shows.
  if (imgIcon && curInfo) {
    // Factory 2 with index 7 looks up the sprite "2_7"; if it is missing, the old picture stays
    // and the bubble still shows.
    std::string name = engine::Format("{0}_{1}", curInfo->FactoryID, curInfo->Index);
    if (auto sprite = LocalAssetMgr::Load_UISprite("UI", name))
      imgIcon->SetSprite(sprite);
    else
      engine::Debug::LogError("Sprite is null UI/" + name);
  }
  go->SetActive(true);
  // Must follow the activation, since the focus is skipped while the bubble is inactive.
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
  // The active marker tells that this press is the one the tutorial waits for; other presses leave
  // the guide alone.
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
  if (btnClick) btnClick->onClick.RemoveListener(clickListener_);
  subs_.Clear();
}

}  // namespace bw
