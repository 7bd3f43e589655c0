// Time away from the game: measured between a pause and the next resume,
// capped, announced, and paid once — offered in the offline window from 300 s
// away, or as the boost-aware share into the coin piles below that. The offer
// is saved until the window pays it, so a run that ends with it unpaid offers
// it again at the next start.
#pragma once

#include <cstdint>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class OfflineMgr : public Singleton<OfflineMgr> {
 public:
  static constexpr const char* OFFLINE_DATE_KEY = "OfflineDate";
  static constexpr const char* OFFLINE_REWARD_KEY = "OfflineReward";

  void Init();
  void InitMsg();
  void ClearMsg();
  // Back to before Init: pausing measures nothing until the next Init.
  void Clear() {
    ClearMsg();
    hasInit = false;
    preGameTime = m_offlineDate = 0;
    m_offerReward = 0.0;
  }
  void InitPreTime();

  int64_t OfflineDate() const { return m_offlineDate; }
  void SetOfflineDate(int64_t value);

  // The cash the offline window offers and no button has paid yet (0: none).
  double OfferReward() const { return m_offerReward; }
  // Takes the offer to pay it: it reads 0 from now on, in memory and in the save.
  double TakeOfferReward();

  // Seconds since the stored pause, capped by maxOffTime plus the AwayTime minutes of the CEOs.
  int64_t CountOffTime() const;
  // true when the application goes to the background (and at quit), false when it returns.
  void OnPause(bool pause);
  float GetOffTimeRewardMul() const;
  // Income over `time` seconds, each boost period at the sum of the multipliers still running.
  double CountBoostReward(double income, int64_t time) const;

  bool hasInit = false;
  int32_t maxOffTime = 300;
  int32_t showWindowTime = 300;
  int64_t preGameTime = 0;
  float rewardMul = 0.1f;

 private:
  friend class Singleton<OfflineMgr>;
  OfflineMgr() = default;
  void OnSaveGame(Payload objs);

  void SetOfferReward(double value);

  int64_t m_offlineDate = 0;
  double m_offerReward = 0.0;
  // From start-up to its first resume and between a pause and its resume, the
  // stamp holds when the time away began and saves must keep it.
  bool away_ = true;
  MsgSubscriptions subs_;
};

}  // namespace bw
