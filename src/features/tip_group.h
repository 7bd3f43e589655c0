// A family of tips (gifts or hints): its tips and how many of them the tip
// column shows; a family offers no more while two of its tips are on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "features/tip_info.h"

namespace bw {

class TipGroup {
 public:
  virtual ~TipGroup() = default;
  TipGroup() = default;
  TipGroup(const TipGroup&) = delete;
  TipGroup& operator=(const TipGroup&) = delete;

  std::vector<std::unique_ptr<TipInfo>> infoList;
  int32_t curShowCount = 0;
  int32_t maxShowCount = 2;

  void Init() {
    InitDic();
    InitMsg();
  }
  // Back to the state at creation, handlers dropped.
  virtual void Clear() {
    ClearMsg();
    infoList.clear();
    curShowCount = 0;
  }
  virtual void InitMsg() {}
  virtual void ClearMsg() { subs_.Clear(); }
  virtual void InitDic() = 0;
  virtual void m_Update(float deltaTime) = 0;
  virtual void ChangeShowCount(int32_t count) { curShowCount += count; }

 protected:
  MsgSubscriptions subs_;
};

}  // namespace bw
