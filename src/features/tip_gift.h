// The gift family: a cash gift rolled every two minutes (the first one sure,
// after 130 s) and a treasure chest every three minutes, sooner with research.
#pragma once

#include "features/tip_group.h"
#include "refdata/tip_gift_type.h"

namespace bw {

class TipGiftInfo;

class TipGift : public TipGroup {
 public:
  float curTime = 0.0f;
  float giftTime = 0.0f;
  float baseGiftTime = 120.0f;
  float curGoldTime = 0.0f;
  float goldTime = 0.0f;
  float baseGoldTime = 180.0f;
  bool firstGift = true;

  void InitDic() override;
  void m_Update(float deltaTime) override;
  // A cash gift always on the first roll, then half of the time.
  void RandomTip();
  // The next chest comes 50 s sooner per unit of gold-product research.
  void RandomGold();
  // With two gifts on screen both timers start over.
  void ChangeShowCount(int32_t count) override;
  void Clear() override;

 private:
  TipGiftInfo* FirstOfKind(TipGiftType kind) const;
  void Offer(TipGiftInfo& tip);
};

}  // namespace bw
