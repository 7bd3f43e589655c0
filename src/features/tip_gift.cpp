/*
 * Runs one timer for the cash gift and one for the chest while there is room on screen. Offer
 * raises the shown count and sends the tip, and TipGiftInfo::Recycle lowers the count again.
 */
#include "features/tip_gift.h"

#include "economy/upgrade_mgr.h"
#include "engine/random/random.h"
#include "features/tip_gift_info.h"

namespace bw {

void TipGift::InitDic() {
  for (const auto& entry : RefTipGift::cacheMap)
    infoList.push_back(std::make_unique<TipGiftInfo>(this, entry.row.get()));
  // Only the first wait is 10 s longer; m_Update sets giftTime back to the base after it.
  giftTime = baseGiftTime + 10.0f;
  goldTime = baseGoldTime;
}

void TipGift::m_Update(float deltaTime) {
  if (curShowCount < maxShowCount) {
    curTime += deltaTime;
    if (curTime >= giftTime) {
      curTime = 0.0f;
      giftTime = baseGiftTime;
      RandomTip();
    }
    curGoldTime += deltaTime;
    if (curGoldTime >= goldTime) {
      curGoldTime = 0.0f;
      RandomGold();
    }
  }
  for (const auto& tip : infoList) tip->m_Update(deltaTime);
}

void TipGift::RandomTip() {
  const float p = firstGift ? 1.0f : 0.5f;
  // A miss looks for a row of kind None, so nothing is offered unless the table has one. The sure
  // first roll is used up only once a tip was found.
  const TipGiftType kind = engine::Random::Value() <= p ? TipGiftType::Cash : TipGiftType::None;
  if (TipGiftInfo* tip = FirstOfKind(kind)) {
    firstGift = false;
    Offer(*tip);
  }
}

void TipGift::RandomGold() {
  const float g = UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct, 1);
  // A profit of 0.6 gives 180 - 30 = 150 s for the wait that starts now.
  goldTime = baseGoldTime + g / -0.02f;
  if (TipGiftInfo* tip = FirstOfKind(TipGiftType::GoldProduct)) Offer(*tip);
}

void TipGift::ChangeShowCount(int32_t count) {
  TipGroup::ChangeShowCount(count);
  if (curShowCount >= maxShowCount) {
    curTime = 0.0f;
    curGoldTime = 0.0f;
  }
}

void TipGift::Clear() {
  TipGroup::Clear();
  curTime = giftTime = curGoldTime = goldTime = 0.0f;
  firstGift = true;
}

TipGiftInfo* TipGift::FirstOfKind(TipGiftType kind) const {
  for (const auto& tip : infoList) {
    // The cast holds because InitDic puts nothing but TipGiftInfo into the list.
    auto* gift = static_cast<TipGiftInfo*>(tip.get());
    if (gift->refTipGift->TipGiftType == kind) return gift;
  }
  return nullptr;
}

void TipGift::Offer(TipGiftInfo& tip) {
  ChangeShowCount(1);
  tip.SendShowTip();
}

}  // namespace bw
