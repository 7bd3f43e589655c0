/*
 * Draws one CEO entry from a CEOInfo that it points to but does not own. SetData stores the
 * pointer, sets the portrait and shows the entry, then Refresh rereads the level, name, skills and
 * cost. The button passes the CEO's Index to the upgrade action and shows any refusal.
 */
#include "ui/ceo_view.h"

#include "actions/ceo_actions.h"
#include "core/util.h"
#include "economy/ceo_info.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"
#include "refdata/ref_language.h"
#include "ui/ui_util.h"

namespace bw {

CEOView::CEOView(engine::GameObject* root) : go(root) {
  imgIcon = Util::GetChildControl<engine::Image>(root, "BG/icon");
  txtLv = Util::GetChildControl<engine::Text>(root, "BG/Text");
  txtTitle = Util::GetChildControl<engine::Text>(root, "BG/Text (1)");
  txtDesc = Util::GetChildControl<engine::Text>(root, "BG/Text (2)");
  txtCost = Util::GetChildControl<engine::Text>(root, "BG/btnCollect/txtCount");
  btnUpgrade = Util::GetChildControl<engine::Button>(root, "BG/btnCollect");
  imgLock = Util::GetChildControl<engine::Image>(root, "unactive");
  // Bound once for the view's whole life, whichever CEO it shows. The listener captures this, so
  // the view must stay at one address.
  buttons_.Add(btnUpgrade, [this] { OnUpgradeClick(); });
}

void CEOView::SetData(const CEOInfo& info) {
  // Only the address is kept, so the CEOInfo must outlive its use here.
  ceoInfo = &info;
  UiUtil::SetSprite(imgIcon, info.GetCEOIcon(), "UI");
  if (go) go->SetActive(true);
  Refresh();
}

std::string CEOView::SkillText(const CEOInfo& info) {
  std::string text;
  for (const RefCEOSkill* skill : info.skillList) {
    // An Add of 0.25 at level 2 gives 0.5, shown as "+50"; an AwayTime Add of 2 at level 3 gives
    // "+6". Zero gets no sign, and a negative value brings its own.
    float v = skill->Add * static_cast<float>(info.Lv());
    // Every kind but the away time is a fraction shown as a percentage.
    if (skill->CEOSkillType != CEOSkillType::AwayTime) v *= 100.0f;
    std::string value = engine::FormatGeneral7(v);
    if (v > 0) value = "+" + value;
    text += RefLanguage::GetValueParam(skill->Desc, value);
    text += '\n';
  }
  return text;
}

void CEOView::Refresh() {
  if (!ceoInfo) return;
  const int32_t lv = ceoInfo->Lv();
  UiUtil::SetTextFormatArgs(txtLv, "Lv {0}", lv);
  UiUtil::SetText(txtTitle, ceoInfo->GetName());
  UiUtil::SetPlainText(txtDesc, SkillText(*ceoInfo));
  RefreshButton();
  UiUtil::SetPlainText(txtCost, ToolMgr::ACNum(ceoInfo->GetCost(), false, 3));
  if (imgLock) imgLock->gameObject().SetActive(lv < 1);
}

void CEOView::RefreshButton() {
  if (!btnUpgrade || !ceoInfo) return;
  // Levels 1 to 4 show the button; level 0 is under the lock cover, and from level 5 it is hidden.
  btnUpgrade->gameObject().SetActive(ceoInfo->Lv() >= 1 && ceoInfo->Lv() <= 4);
}

void CEOView::OnUpgradeClick() {
  if (ceoInfo) UiUtil::ShowRefusal(actions::UpgradeCEO(ceoInfo->refCEO->Index));
}

// Hides the entry but keeps its controls and binding, so a later SetData can show it again.
void CEOView::Clear() {
  if (go) go->SetActive(false);
}

}  // namespace bw
