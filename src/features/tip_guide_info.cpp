/*
 * Holds one hint's cool-down, its tap count and whether it is still armed. The family calls
 * m_Update until canUse is set and then Use, while Click disarms the hint and Reset arms it again.
 * Count and armed flag are saved per row; the cool-down is not and starts in full with each new
 * object.
 */
#include "features/tip_guide_info.h"

#include "core/local_save.h"
#include "core/send.h"
#include "economy/upgrade_mgr.h"
#include "features/features_hooks.h"
#include "features/tip_guide.h"

namespace bw {

namespace {

// GetSaveKey appends the row's Index, so Index 3 is saved under "TIP_GUIDE_KEY_3". Changing a key
// or an Index loses what players have saved.
constexpr std::string_view kShowCountKey = "TIP_GUIDE_KEY";
constexpr std::string_view kIsShowKey = "SHOW_TIP_GUIDE_KEY";

}  // namespace

TipGuideInfo::TipGuideInfo(TipGuide* family, const RefTipGuide* row)
    : TipInfo(TipType::Guide), tipGuide(family), refTipGuide(row) {
  m_showCount = LocalSave::GetInt(GetSaveKey(kShowCountKey, row->Index), 0);
  m_isShow = LocalSave::GetBool(GetSaveKey(kIsShowKey, row->Index), true);
  // The base class starts out usable; a hint has to wait for its cool-down first.
  canUse = false;
  curTime = row->Time;
}

void TipGuideInfo::Use() {
  canUse = false;
  tipGuide->ChangeShowCount(1);
  SendShowTip();
}

void TipGuideInfo::Recycle() {
  curTime = refTipGuide->Time;
  tipGuide->ChangeShowCount(-1);
}

// A row without a cool-down becomes usable at once rather than never.
void TipGuideInfo::m_Update(float deltaTime) {
  if (!m_isShow || canUse) return;
  curTime -= deltaTime;
  if (curTime <= 0.0f) {
    curTime = 0.0f;
    canUse = true;
  }
}

// Leaves m_showCount alone, so the next tap makes it 2 and IsCanReset then refuses another round.
void TipGuideInfo::Reset() {
  canUse = true;
  m_isShow = true;
  Save();
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int32_t factoryID) const {
  return isBtnIcon ? TipInfo::GetIconStr(isBtnIcon, factoryID) : refTipGuide->IconStr;
}

void TipGuideInfo::Click() {
  // Cleared before the message below, since the family's handler does nothing while any hint is
  // still armed.
  m_isShow = false;
  ++m_showCount;
  Save();
  if (m_showCount == 1) Send::SendMsg(SendType::TryResetTipGuide);
}

bool TipGuideInfo::CheckCanUse() const {
  switch (refTipGuide->TipGuideType) {
    case TipGuideType::Upgrade:
    case TipGuideType::Farm:
      return false;
    case TipGuideType::Research:
      return UpgradeMgr::Instance().GetCanUpgradeCount() > 0 && FeaturesHooks::HasWindow(TargetWindow());
    default:
      // A hint without a target window has nothing to wait for and passes.
      return TargetWindow().empty() || FeaturesHooks::HasWindow(TargetWindow());
  }
}

std::string_view TipGuideInfo::TargetWindow() const {
  switch (refTipGuide->TipGuideType) {
    case TipGuideType::Research:
      return "ResearchWindow";
    case TipGuideType::Achievement:
      return "AchievementWindow";
    case TipGuideType::Mission:
      return "MissionWindow";
    case TipGuideType::Shop:
      return "ShopWindow";
    case TipGuideType::Spin:
      return "SpinWindow";
    default:
      return {};
  }
}

void TipGuideInfo::Save() const {
  LocalSave::SetInt(GetSaveKey(kShowCountKey, refTipGuide->Index), m_showCount);
  LocalSave::SetBool(GetSaveKey(kIsShowKey, refTipGuide->Index), m_isShow);
}

}  // namespace bw
