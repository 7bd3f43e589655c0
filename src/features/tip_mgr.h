// The tips of the main screen's tip column: the gift and the hint families,
// stepped once per frame.
#pragma once

#include "core/singleton.h"
#include "features/tip_gift.h"
#include "features/tip_guide.h"

namespace bw {

class TipMgr : public Singleton<TipMgr> {
 public:
  bw::TipGift tipGift;
  bw::TipGuide tipGuide;

  void Init() {
    tipGift.Init();
    tipGuide.Init();
  }
  void Update(float deltaTime) {
    tipGift.m_Update(deltaTime);
    tipGuide.m_Update(deltaTime);
  }
  // Drops both families' tips and handlers, so a later Init starts afresh.
  void Clear() {
    tipGift.Clear();
    tipGuide.Clear();
  }

 private:
  friend class Singleton<TipMgr>;
  TipMgr() = default;
};

}  // namespace bw
