/*
 * Fills one mission row and runs its two slides, which share refreshX and tween_. A press passes
 * the slot's index to the collect action. When the window reports that slot complete,
 * CheckComplete slides the face out and sets refreshX; the end of that slide unlocks the window's
 * list and refreshes it, and the resulting SetData slides the face back in with the new mission.
 */
#include "ui/mission_view.h"

#include "actions/mission_actions.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/mission_data.h"
#include "features/mission_info.h"
#include "refdata/ref_mission.h"
#include "ui/mission_window.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

MissionView::MissionView(engine::GameObject* root, MissionWindow* window) : go(root), window_(window) {
  bg = Util::GetChildControl<engine::Transform>(root, "BG");
  face_ = bg ? bg->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  txtDesc = Util::GetChildControl<engine::Text>(root, "BG/Text");
  imgFill = Util::GetChildControl<engine::Image>(root, "BG/fillBg/fill");
  btnComplete = Util::GetChildControl<engine::Button>(root, "BG/btnCollect");
  txtReward = Util::GetChildControl<engine::Text>(root, "BG/btnCollect/txtCount");
  imgBtnLock = Util::GetChildControl<engine::GameObject>(root, "BG/btnCollect/btnCollectUnactive");
  buttons_.Add(btnComplete, [this] { OnCompleteClick(); });
}

float MissionView::FaceX() const { return face_ ? face_->anchoredPosition().x : 0.0f; }

void MissionView::SetFaceX(float x) {
  if (face_) face_->SetAnchoredPosition({x, face_->anchoredPosition().y});
}

// face_ must not be null, since the tween's target is read from it; both callers check first.
engine::Tween MissionView::Slide(float to) {
  return engine::Tweens::To([this] { return FaceX(); }, [this](float x) { SetFaceX(x); }, to, kSlideSeconds)
      .SetTarget(face_->gameObject());
}

void MissionView::SetData(MissionInfo* slot) {
  if (refreshX && face_) {
    // Used up at once, so the next ordinary refresh does not slide the row again. Here x jumps to
    // -750 and runs to 0 in half a second.
    refreshX = false;
    SetFaceX(-offsetBgX);
    tween_ = Slide(0.0f).OnComplete([this] { tween_ = {}; });
  } else {
    SetFaceX(0.0f);
  }
  info = slot;
  Refresh();
  // A null slot or one of type Null hides the row.
  if (go) go->SetActive(slot && slot->m_type != MissionType::Null);
}

void MissionView::Refresh() {
  if (!info) return;
  const std::string target = ToolMgr::ACNum(info->m_targetValue, false, 3);
  const RefMission* row = info->missionData ? info->missionData->refMission : nullptr;
  // With a factory the target is the second format argument, after the factory id; without one it
  // is the first.
  if (row && row->FactorId != 0)
    UiUtil::SetTextFormatArgs(txtDesc, info->GetDesc(), row->FactorId, target);
  else
    UiUtil::SetTextFormatArgs(txtDesc, info->GetDesc(), target);
  UiUtil::SetPlainText(txtReward, engine::ToText(info->m_reward));
  // A current value of 3 with a target of 12 fills 0.25. A target of zero gives an empty bar
  // instead of a division by zero.
  if (imgFill)
    imgFill->SetFillAmount(
        info->m_targetValue > 0.0 ? static_cast<float>(info->m_curValue / info->m_targetValue) : 0.0f);
  ShowControl(imgBtnLock, !info->CanComplete());
}

void MissionView::OnCompleteClick() {
  // Presses are ignored during either slide, so a row on its way out cannot be collected twice.
  if (tween_.IsActive() || !info) return;
  const engine::Vector3 from = btnComplete ? btnComplete->transform().position() : engine::Vector3{};
  actions::CollectMission(info->MissionIndex, from);
}

bool MissionView::CheckComplete(int index) {
  if (!info || info->MissionIndex != index || !face_ || !go || !go->activeSelf()) return false;
  refreshX = true;
  // A slide-in may still be running; it is stopped so that two tweens do not move the face at
  // once.
  tween_.Kill();
  tween_ = Slide(offsetBgX).OnComplete([this] {
    tween_ = {};
    // Cleared before the call because RefreshList returns at once while it is set.
    window_->inAnim = false;
    window_->RefreshList();
  });
  return true;
}

void MissionView::Hide() {
  if (go) go->SetActive(false);
}

}  // namespace bw
