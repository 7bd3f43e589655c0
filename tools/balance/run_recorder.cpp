/*
 * Reads the economy singletons and turns them into milestones, samples and dry stretches.
 * Milestones are looked up by generated name, so the prefixes used in MilestoneNames, FloorOpened
 * and CheckFinished have to match. Observe measures from the time of its previous call, so it
 * needs game time that never runs backwards, and Finish closes whatever stretch is still open at
 * the end.
 */
#include "run_recorder.h"

#include <algorithm>
#include <cmath>

#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/text/number_text.h"
#include "refdata/ref_upgrade.h"
#include "scene_stand_in.h"

namespace bw::balance {

namespace {

std::string Name(const char* prefix, int32_t n) { return prefix + engine::ToText(n); }

}  // namespace

std::vector<std::string> MilestoneNames() {
  std::vector<std::string> names;
  const auto& factories = FactoryMgr::Instance().Factories();
  if (!factories.empty())
    for (const auto& floor : factories.front()->FloorDic()) names.push_back(Name("f1_floor", floor->Index));
  for (const auto& factory : factories) names.push_back(Name("factory", factory->FactoryID));
  for (const auto& factory : factories) names.push_back(Name("finished", factory->FactoryID));
  return names;
}

RunRecorder::RunRecorder() {
  for (const std::string& name : MilestoneNames()) milestones_.push_back({name, std::nullopt});
}

// Only the first time is kept, so CheckFinished can report the same finished factory again without
// moving its milestone. A name that is not in the list is ignored.
void RunRecorder::SetMilestone(const std::string& name, double now) {
  for (auto& [key, time] : milestones_)
    if (key == name && !time) time = now;
}

void RunRecorder::FloorOpened(const FloorInfo& floor, double now) {
  const auto& factories = FactoryMgr::Instance().Factories();
  if (!factories.empty() && floor.FactoryID == factories.front()->FactoryID)
    SetMilestone(Name("f1_floor", floor.Index), now);
  // A factory counts as opened through its free floor. On the first factory one call can therefore
  // set both a floor milestone and the factory milestone.
  if (floor.IsFreeFloor()) SetMilestone(Name("factory", floor.FactoryID), now);
}

void RunRecorder::CheckFinished(double now) {
  for (const auto& factory : FactoryMgr::Instance().Factories())
    if (factory->IsUnlock() && factory->IsFinished()) SetMilestone(Name("finished", factory->FactoryID), now);
}

// With no floors at all the answer is true, so Observe then never sees a dry stretch.
bool RunRecorder::AllFloorsAtTop() {
  for (const auto& factory : FactoryMgr::Instance().Factories())
    for (const auto& floor : factory->FloorDic())
      if (floor->State != FloorState::Unlock || !floor->IsMax()) return false;
  return true;
}

double RunRecorder::LongestRunningBuild() {
  double longest = 0.0;
  for (const auto& factory : FactoryMgr::Instance().Factories())
    for (const auto& floor : factory->FloorDic())
      if (floor->State == FloorState::WaitCutDown)
        longest = std::max(longest, static_cast<double>(floor->TotalUnlockTime * floor->minuteToSecond));
  return longest;
}

void RunRecorder::Observe(double now, double cheapestCashPrice, bool watchingAd) {
  // The step stays at 10 s until now / 300 rounds to more than 10, at 3150 s. At 600 s the next
  // sample is due at 610 s, at 36000 s it is due at 36120 s.
  if (now >= nextSample_) {
    TakeSample(now);
    // Denser early on, where the first floors open minutes apart; about 300 rows per tenfold of time.
    nextSample_ = now + std::max(kFirstSampleStep, std::round(now / 300.0));
  }
  const FactoryInfo* screen = FactoryMgr::Instance().GetCurrentFactory();
  const double wealth = CurrencyMgr::Instance().Gold() + (screen ? screen->Coin() : 0.0);
  // An infinite price means nothing is on offer, which is not a dry stretch, and a price equal to
  // the wealth is affordable. The walk over all floors comes last, so it runs only when the
  // cheaper tests pass.
  const bool dry =
      !watchingAd && std::isfinite(cheapestCashPrice) && cheapestCashPrice > wealth && !AllFloorsAtTop();
  if (dry) {
    // The stretch began when the previous step ended with something affordable.
    if (!open_) open_ = DrySpell{lastObserved_, 0.0, 0.0};
    // With steps ending at 100 s and 101 s and the shortage first seen at 101 s, the stretch
    // starts at 100 and is 1 s long.
    open_->length = now - open_->start;
    // The maximum is kept because a build may end while the stretch goes on.
    open_->buildTimer = std::max(open_->buildTimer, LongestRunningBuild());
  } else if (open_) {
    // The start decides, not the length: a stretch begun at 50 s is dropped even if it lasts for
    // minutes.
    if (open_->start >= kOpeningSeconds) drySpells_.push_back(*open_);
    open_.reset();
  }
  // Set last, because a new stretch above takes its start from the previous step's time.
  lastObserved_ = now;
}

// Samples regardless of nextSample_, so the last sample shows the end of the run. An open stretch
// keeps the length of the last Observe call.
void RunRecorder::Finish(double now) {
  TakeSample(now);
  if (open_ && open_->start >= kOpeningSeconds) drySpells_.push_back(*open_);
  open_.reset();
}

std::optional<DrySpell> RunRecorder::WorstDrySpell() const {
  std::optional<DrySpell> worst;
  double worstExcess = 0.0;
  for (const DrySpell& spell : drySpells_) {
    // A 300 s stretch with a 240 s build exceeds by 60, while a 150 s stretch without a build
    // exceeds by 90 and wins. The excess can be negative; the first stretch is taken anyway, and
    // ties keep the earlier one.
    double excess = spell.length - std::max(spell.buildTimer, kDryAllowance);
    if (!worst || excess > worstExcess) {
      worst = spell;
      worstExcess = excess;
    }
  }
  return worst;
}

void RunRecorder::TakeSample(double now) {
  FactoryMgr& factories = FactoryMgr::Instance();
  Sample s;
  s.time = now;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  s.cash = currency.Gold();
  s.stars = currency.Star();
  s.diamonds = currency.Diamond();
  s.screen = factories.CurFactoryID();
  if (const FactoryInfo* screen = factories.GetCurrentFactory(); screen && screen->IsUnlock())
    s.income = screen->CountSecondIncome() * static_cast<double>(BoostMgr::Instance().GetTotalMul());
  // One pass fills all three per-factory vectors, so the same index means the same factory in
  // each.
  for (const auto& factory : factories.Factories()) {
    int32_t open = 0;
    for (const auto& floor : factory->FloorDic()) {
      if (floor->State == FloorState::Unlock) ++open;
      s.resets += floor->PrestigeLv();
    }
    s.floorsOpen.push_back(open);
    s.armLevels.push_back(factory->RoboticInfo->Level());
    int32_t research = 0;
    for (const auto& info : UpgradeMgr::Instance().AllInfos())
      if (info->refUpgrade->WorldID == factory->FactoryID + 99) research += info->Lv();
    s.researchLevels.push_back(research);
  }
  for (const auto& info : UpgradeMgr::Instance().AllInfos())
    if (info->refUpgrade->UpgradeType == UpgradeType::Epic) s.epicLevels += info->Lv();
  for (const auto& ceo : CEOMgr::Instance().InfoList())
    if (ceo->Lv() >= 1) {
      ++s.ceosHired;
      s.ceoLevels += ceo->Lv();
    }
  samples_.push_back(std::move(s));
}

}  // namespace bw::balance
