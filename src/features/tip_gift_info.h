// A gift tip: the random cash gift or the treasure chest of one gift row.
#pragma once

#include "features/tip_info.h"
#include "refdata/ref_tip_gift.h"

namespace bw {

class TipGift;

class TipGiftInfo : public TipInfo {
  friend class TipGift;

 public:
  TipGiftInfo(TipGift* family, const RefTipGift* row)
      : TipInfo(TipType::Gift), tipGift(family), refTipGift(row) {}

  bw::TipGift* tipGift;
  const RefTipGift* refTipGift;

  // A gift stays offerable while its button shows: another may come beside it.
  void Use() override {}
  void Recycle() override;
  std::string GetIconStr(bool isBtnIcon, int32_t factoryID) const override;
  // The tip as a gift tip; null for a hint or no tip.
  static TipGiftInfo* From(TipInfo* tip) {
    return tip && tip->tipType == TipType::Gift ? static_cast<TipGiftInfo*>(tip) : nullptr;
  }
  // 10 to 29 seconds of the total income, ×3 for a chest and ×0.3 for cash.
  double GetRewardCount() const;
};

}  // namespace bw
