/*
 * Steps the hints' cool-downs and, each time the shared timer runs out, offers one usable hint at
 * random. Taps disarm hints, and a message from TipGuideInfo::Click lets the family re-arm them.
 */
#include "features/tip_guide.h"

#include <vector>

#include "engine/random/random.h"
#include "features/tip_guide_info.h"

namespace bw {

void TipGuide::InitDic() {
  for (const auto& entry : RefTipGuide::cacheMap)
    if (entry.row->TipGuideType != TipGuideType::Farm)
      infoList.push_back(std::make_unique<TipGuideInfo>(this, entry.row.get()));
}

void TipGuide::InitMsg() { subs_.Add<&TipGuide::OnTryResetTipGuide>(SendType::TryResetTipGuide, this); }

void TipGuide::Clear() {
  TipGroup::Clear();
  curRandomTime = 0.0f;
  // It pointed into the list that was just emptied.
  lastGuideInfo = nullptr;
}

void TipGuide::m_Update(float deltaTime) {
  // Cool-downs and the shared timer both stand still while the column is full or no hint is armed.
  if (curShowCount >= maxShowCount || !IsCanShow()) return;
  for (const auto& tip : infoList) tip->m_Update(deltaTime);
  curRandomTime += deltaTime;
  if (curRandomTime < randomTime) return;
  curRandomTime = 0.0f;
  std::vector<TipGuideInfo*> candidates;
  for (size_t i = 0; i < infoList.size(); ++i) {
    TipGuideInfo& tip = Info(i);
    if (&tip != lastGuideInfo && tip.canUse && tip.CheckCanUse() && tip.m_isShow) candidates.push_back(&tip);
  }
  // When the last hint shown is the only usable one, nothing is offered and another full wait has
  // already begun.
  if (candidates.empty()) return;
  lastGuideInfo =
      candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
  lastGuideInfo->Use();
}

bool TipGuide::IsCanShow() const {
  for (size_t i = 0; i < infoList.size(); ++i)
    if (Info(i).m_isShow) return true;
  return false;
}

void TipGuide::OnTryResetTipGuide(Payload) {
  // One hint that is still armed holds back the reset of all the others.
  if (IsCanShow()) return;
  for (const auto& tip : infoList)
    if (tip->IsCanReset()) tip->Reset();
}

TipGuideInfo& TipGuide::Info(size_t i) const { return static_cast<TipGuideInfo&>(*infoList[i]); }

}  // namespace bw
