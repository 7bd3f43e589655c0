#include "economy/offline_mgr.h"

#include <algorithm>

#include "core/local_save.h"
#include "core/send.h"
#include "core/time_mgr.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/economy_hooks.h"
#include "economy/factory_mgr.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/text/number_text.h"

namespace bw {

namespace {

int64_t Now() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

void OfflineMgr::Init() {
  int64_t stamp = 0;
  engine::TryParseInt64(LocalSave::GetString(OFFLINE_DATE_KEY, "0"), stamp);
  m_offlineDate = stamp;
  double offer = 0.0;
  Util::TryDoubleParse(LocalSave::GetString(OFFLINE_REWARD_KEY, "0"), offer);
  m_offerReward = offer;
  away_ = true;
  InitPreTime();
  hasInit = true;
  InitMsg();
}

void OfflineMgr::InitMsg() { subs_.Add<&OfflineMgr::OnSaveGame>(SendType::SaveGame, this); }

void OfflineMgr::ClearMsg() { subs_.Clear(); }

// Every save while playing stamps the clock, so after a killed run only the
// time since the last save counts as time away, not the crashed session.
void OfflineMgr::OnSaveGame(Payload) {
  if (hasInit && !away_) SetOfflineDate(Now());
}

void OfflineMgr::InitPreTime() { preGameTime = m_offlineDate == 0 ? 0 : Now() - m_offlineDate; }

void OfflineMgr::SetOfflineDate(int64_t value) {
  m_offlineDate = value;
  LocalSave::SetString(OFFLINE_DATE_KEY, engine::ToText(value));
}

double OfflineMgr::TakeOfferReward() {
  const double offer = m_offerReward;
  SetOfferReward(0.0);
  return offer;
}

void OfflineMgr::SetOfferReward(double value) {
  m_offerReward = value;
  LocalSave::SetString(OFFLINE_REWARD_KEY, engine::ToText(value));
}

int64_t OfflineMgr::CountOffTime() const {
  // A clock set back past the stored pause counts as no time away.
  int64_t elapsed = m_offlineDate == 0 ? 0 : std::max<int64_t>(Now() - m_offlineDate, 0);
  float cap =
      static_cast<float>(maxOffTime) + 60.0f * CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
  return std::min(elapsed, engine::ToInt64Trunc(cap));
}

void OfflineMgr::OnPause(bool pause) {
  if (!hasInit) return;
  away_ = pause;
  if (pause) {
    SetOfflineDate(Now());
    return;
  }
  int64_t off = CountOffTime();
  engine::Debug::Log("OffTime :" + engine::ToText(off));
  SetOfflineDate(Now());
  Send::SendMsg(SendType::OfflineTimeGain, {off});
  if (off >= showWindowTime) {
    // Added to an offer a run left unpaid, so neither is lost nor paid twice.
    const double reward = FactoryMgr::Instance().TotalPerSecondIncome * static_cast<double>(off);
    if (reward > 0.0) SetOfferReward(m_offerReward + reward);
  } else {
    // Shorter absences get no window; the piles take the boost-aware share instead.
    for (const auto& factory : FactoryMgr::Instance().Factories()) factory->OffTimeGain(off);
  }
  if (m_offerReward > 0.0 && EconomyHooks::openOfflineWindow) EconomyHooks::openOfflineWindow(off);
}

float OfflineMgr::GetOffTimeRewardMul() const {
  return rewardMul * (1.0f + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit));
}

double OfflineMgr::CountBoostReward(double income, int64_t time) const {
  std::vector<std::pair<float, int64_t>> periods = BoostMgr::Instance().GetUseTimeDic();
  if (periods.empty()) return static_cast<double>(time) * income;
  double result = 0.0;
  int64_t remaining = time;
  // Each boost's seconds count from the save; the shorter boosts before it have
  // already paid that much time, so only what it runs beyond them is its own.
  int64_t paid = 0;
  for (std::size_t first = 0; first < periods.size(); ++first) {
    int64_t v = periods[first].second - paid;
    int64_t rest = engine::ToInt64Trunc(static_cast<float>(std::max<int64_t>(remaining - v, 0)));
    float s = 0.0f;
    for (std::size_t i = first; i < periods.size(); ++i) s += periods[i].first;
    if (rest < 1) return result + static_cast<double>(s) * income * static_cast<double>(remaining);
    result += static_cast<double>(s) * income * static_cast<double>(v);
    paid += v;
    remaining = rest;
  }
  return result + static_cast<double>(remaining) * income;
}

}  // namespace bw
