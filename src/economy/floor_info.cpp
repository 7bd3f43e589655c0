/*
 * Carries one floor from locked, through a timed build, to open, and then through its levels and
 * prestige resets. Opening and levelling both end in UpgradeSuccess, which raises the level,
 * recomputes the cached values and tells the rest of the game. Costs and income are computed from
 * the table row, CEO bonuses, research and prestige. Since gain, productTime, CurPrestigeProfit
 * and TotalUnlockTime are cached, RefreshData has to follow a change to what they depend on. Build
 * progress is measured from a saved start stamp, so it also advances while the game is closed.
 */
#include "economy/floor_info.h"

#include <cmath>

#include "core/local_save.h"
#include "core/send.h"
#include "core/time_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/economy_hooks.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "economy/new_floor_queue.h"
#include "economy/upgrade_mgr.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/rounding.h"
#include "engine/text/format.h"
#include "refdata/mission_type.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_world.h"

namespace bw {

namespace {

int64_t Now() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

FloorInfo::FloorInfo(bw::FactoryInfo* factoryInfo, const bw::RefFloor* refFloor)
    : RefFloor(refFloor), FactoryInfo(factoryInfo) {
  AttackBase = RefFloor->AttackBase;
  AttackMul = RefFloor->AttackMul;
  Index = RefFloor->FloorID % 10;
  // The tenth floor's ID ends in 0: ID 20 gives position 10.
  if (Index == 0) Index = 10;
  FactoryID = FactoryInfo->FactoryID;
  // Numbers the floors across factories: factory 2, floor 3 gives 20 + 3 - 10 = 13. GetGain uses
  // it as its power of ten.
  Mul = FactoryID * 10 + Index - 10;
  m_level = LocalSave::GetInt(GetSaveKey(FLOOR_LEVEL), 0);
  m_prestigeLv = LocalSave::GetInt(GetSaveKey(FLOOR_PRESTIGE_LEVEL), 0);
  int64_t stamp = 0;
  if (engine::TryParseInt64(LocalSave::GetString(GetSaveKey(FLOOR_UNLOCK_TIME), "0"), stamp))
    m_unlockTime = stamp;
  // The state itself is not saved. A level above 0 wins over a stamp, and a build that ended while
  // the game was closed resumes as WaitCutDown until the next check finds it finished.
  if (m_level > 0)
    State = FloorState::Unlock;
  else if (m_unlockTime >= 1)
    State = FloorState::WaitCutDown;
  else
    State = FloorState::Lock;
  SetAttack();
  SetStepLevel();
  RefreshProfit();
}

std::string FloorInfo::GetSaveKey(std::string_view keyName) const {
  return engine::Format("{0}_{1}_{2}", keyName, FactoryID, Index);
}

int32_t FloorInfo::FloorIDValue() const { return RefFloor->FloorID; }

bool FloorInfo::IsCurrentFactory() const { return FactoryMgr::Instance().IsCurrntChooseFactory(FactoryID); }

void FloorInfo::SetLevel(int32_t value) {
  // Updates only attack and step; a caller must still run RefreshData to bring income and costs in
  // line.
  m_level = value;
  SetAttack();
  SetStepLevel();
  LocalSave::SetInt(GetSaveKey(FLOOR_LEVEL), value);
}

void FloorInfo::SetUnlockTime(int64_t value) {
  m_unlockTime = value;
  // The stamp has 64 bits, so it is saved as text; 0 stands for no build.
  LocalSave::SetString(GetSaveKey(FLOOR_UNLOCK_TIME), engine::ToText(value));
}

void FloorInfo::SetPrestigeLv(int32_t value) {
  m_prestigeLv = value;
  LocalSave::SetInt(GetSaveKey(FLOOR_PRESTIGE_LEVEL), value);
}

void FloorInfo::SetAttack() {
  // Table and save values may reach any int: the sum in 64 bits, held to the ints.
  const int64_t attack = int64_t{AttackBase} + int64_t{AttackMul} * (int64_t{m_level} - 1);
  Attack = engine::SaturateToInt32(attack);
}

// Cycles from 1 to 5: level 5 gives 1, level 7 gives 3, level 9 gives 5.
void FloorInfo::SetStepLevel() { CurStepLevel = m_level % 5 + 1; }

void FloorInfo::Update(float, float deltaTime) {
  if (State == FloorState::WaitCutDown)
    CutDown(deltaTime, 1.0f, REFRESH_TIME, &FloorInfo::CheckUnlockTimeProgress);
}

void FloorInfo::CutDown(float deltaTime, float mul, float targetTime, void (FloorInfo::*action)()) {
  curTime += deltaTime * mul;
  if (curTime >= targetTime) {
    // Time beyond the target is dropped. That does not slow the build, because this counter only
    // spaces the checks and progress comes from the stamp.
    curTime = 0.0f;
    (this->*action)();
  }
}

void FloorInfo::CheckUnlockTimeProgress() {
  if (GetUnlockTimeProgress() < 1.0f) {
    Send::SendMsg(SendType::CheckUnlockTimeChange);
    return;
  }
  // The first floor of a factory tries to open by itself when its time is up; another floor stops
  // at CompleteCutDown and waits for a call to TryUnlock.
  if (IsFreeFloor())
    TryUnlock(false);
  else
    State = FloorState::CompleteCutDown;
  Send::SendMsg(SendType::RefreshFloorView);
}

float FloorInfo::GetUnlockTimeProgress() const {
  if (m_unlockTime < 1) return 0.0f;
  // A build without duration (a CEO bonus or a table change since it started) is done.
  if (TotalUnlockTime <= 0.0f) return 1.0f;
  float elapsed = static_cast<float>(Now() - m_unlockTime);
  // The clamp also holds progress at 0 if the clock reads earlier than the stamp.
  return engine::Mathf::Clamp01(elapsed / (TotalUnlockTime * minuteToSecond));
}

float FloorInfo::GetUnlockTime() const {
  CEOSkillType type = IsFreeFloor() ? CEOSkillType::FactorTime : CEOSkillType::FloorTime;
  // The bonus is a signed fraction: -0.25 turns 60 minutes into 45.
  return RefFloor->UnlockTime * (1.0f + CEOMgr::Instance().GetTypeAddition(type));
}

// True for IDs 1, 11, 21 and so on. It selects the timer bonus and the automatic opening; whether
// the price is 0 is decided by IsFreeCost.
bool FloorInfo::IsFreeFloor() const { return FloorIDValue() % bw::FactoryInfo::MAX_FLOOR_COUNT == 1; }

bool FloorInfo::IsFreeCost() const {
  if (FloorIDValue() == 1) return true;
  const bw::RefWorld* world = FactoryMgr::Instance().RefWorld;
  return FloorIDValue() % 10 == 1 && world && RefFloor->Factory == world->StartFactory;
}

double FloorInfo::GetUnlockCost() const {
  if (IsFreeCost()) return 0.0;
  // A floor with no row before it prices as if that row's grind rate were 0.
  const bw::RefFloor* previous = bw::RefFloor::cacheMap.Find(FloorIDValue() - 1);
  int32_t previousGrind = previous ? previous->GrindRate : 0;
  float balance = static_cast<float>(previousGrind) * NEW_BALANCE_MUL + 1.0f;
  // Each floor ID costs ten times more before balancing: ID 5 starts from 10^6, scaled by the
  // grind rate of floor 4.
  return std::pow(10.0, FloorIDValue() + 1) * baseCostMul * static_cast<double>(balance);
}

bool FloorInfo::CanUnlock() const { return CurrencyMgr::Instance().Gold() >= GetUnlockCost(); }

// True means the floor is open now. False covers a refusal but also a build that has just been
// started, so it does not show that nothing happened.
bool FloorInfo::TryUnlock(bool skipTime) {
  if (!CanUnlock() || State == FloorState::Unlock) return false;
  CurrencyMgr::Instance().MinusCoin(GetUnlockCost());
  if (TotalUnlockTime > 0.0f && !skipTime) {
    if (State == FloorState::Lock) {
      State = FloorState::WaitCutDown;
      SetUnlockTime(Now());
      Send::SendMsg(SendType::RefreshFloorView);
      return false;
    }
    SetUnlockTime(0);
  }
  // Comes before FloorUnlock is sent, so listeners find the floor open at its new level.
  UpgradeSuccess();
  if (IsCurrentFactory()) {
    Send::SendMsg(SendType::FloorUnlock);
    if (EconomyHooks::unloadUnusedAssets) EconomyHooks::unloadUnusedAssets();
  }
  return true;
}

int32_t FloorInfo::GetSkipUnlockTimeCost() const {
  float minutesLeft = TotalUnlockTime * (1.0f - GetUnlockTimeProgress());
  // Whole minutes left cost 5 diamonds each, plus 5: 12.7 minutes cost 65, and less than one
  // minute still costs 5.
  return 5 * engine::ToInt32Trunc(minutesLeft) + 5;
}

bool FloorInfo::CanSkipUnlockTime() const {
  return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost();
}

bool FloorInfo::TrySkipUnlockTime(UnLockType unLockType) {
  // Only a running build can be skipped: an open floor or a finished timer would
  // otherwise be charged again (and a skipped first floor would level up).
  if (m_unlockTime < 1 || State != FloorState::WaitCutDown) return false;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Only the Diamond type pays here; for the other types the caller must have settled the
  // condition.
  if (unLockType == UnLockType::Diamond) {
    if (!CanSkipUnlockTime()) return false;
    currency.SetDiamond(currency.Diamond() - GetSkipUnlockTimeCost());
  }
  if (IsFreeFloor()) {
    // TryUpgrade refuses a floor that is not open, so the state is set first. At level 0 the
    // upgrade price is multiplied by 0, so this opening takes no cash.
    State = FloorState::Unlock;
    engine::Debug::Log(engine::ToText(Index));
    bool opened = TryUpgrade();
    if (opened && (unLockType == UnLockType::Diamond || unLockType == UnLockType::AD))
      Send::SendMsg(SendType::FloorUnlock);
    return true;
  }
  // Moves the start back by the build's length and runs the usual check, so a skipped build takes
  // the same route as one that waited.
  SetUnlockTime(Now() - engine::ToInt64Trunc(TotalUnlockTime * minuteToSecond));
  CheckUnlockTimeProgress();
  Send::SendMsg(SendType::FloorUpgrade, {RefFloor->Factory, FloorIDValue()});
  return true;
}

double FloorInfo::GetUpgradeCost() const {
  // Positions 1 to 5 use the first price bonus; 6 to 9 and the tenth, whose remainder is 0, use
  // the second.
  int32_t mod = FloorIDValue() % 10;
  CEOSkillType type = mod >= 1 && mod <= 5 ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
  float ceo = 1.0f + CEOMgr::Instance().GetTypeAddition(type);
  // The price grows linearly with the level and by the same prestige factor as the gain, so
  // prestige 2 multiplies both by 16.
  return std::pow(10.0, FloorIDValue()) * 4.0 * RefFloor->GrindRate * static_cast<double>(NEW_BALANCE_MUL) *
         m_level * static_cast<double>(ceo) * CurPrestigeProfit;
}

bool FloorInfo::CanUpgrade() const {
  // Level 24 is the last that can be raised, which makes 25 the top.
  return FactoryInfo && m_level <= 24 && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

bool FloorInfo::TryUpgrade() {
  if (!CanUpgrade() || State != FloorState::Unlock) return false;
  CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
  UpgradeSuccess();
  return true;
}

void FloorInfo::UpgradeSuccess() {
  State = FloorState::Unlock;
  SetLevel(m_level + 1);
  // The gain must be recomputed before the factory sums its floors, or the sum would still hold
  // the previous level's income.
  RefreshData();
  FactoryInfo->RefreshSecondIncome();
  Send::SendMsg(SendType::TrySetTotalSecondIncome);
  if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUpgrade, {RefFloor->Factory, FloorIDValue()});
  int32_t idx = FloorIDValue() % 10;
  if (idx == 0) idx = 10;
  // Reached when a floor opens. Reset returns to level 1 through SetLevel, so a prestige does not
  // announce the floor or count the missions again.
  if (m_level == 1) {
    FactoryMgr& factories = FactoryMgr::Instance();
    if (!factories.ShowNextWorld() && RefFloor->GrindRate >= 3) factories.SetShowNextWorld(true);
    if (idx == 1) {
      Send::SendMsg(SendType::MissionValueAdd,
                    {MissionType::UnlockFactory, static_cast<double>(FactoryID), FactoryID});
      if (EconomyHooks::trackCustomEvent) {
        const Arg params[] = {RefFloor->Factory};
        EconomyHooks::trackCustomEvent("FactoryUnlock", params);
      }
    }
    // The announcement names the floor's own factory, so its OK opens the floor there even
    // when another factory is on screen by then.
    NewFloorQueue::Announce(NewFloorInfo(false, FactoryID, Index, 0.0));
    Send::SendMsg(SendType::ShowNewFloor, {this});
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::ReachFloorAny, static_cast<double>(FloorIDValue()), int32_t{0}});
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::ReachFloor, static_cast<double>(idx), FactoryID});
    if (EconomyHooks::sdkEvent) EconomyHooks::sdkEvent("UnlockFloor", FactoryID, Index);
    FinishGuide(0);
  }
  FinishGuide(4);
  // The same condition that IsFinished applies to each floor, so the wider check runs only when
  // this floor could complete it.
  if (m_level >= 25 && m_prestigeLv >= idx) FactoryMgr::Instance().CheckAllComplete();
  const FloorInfo* second = FactoryInfo->GetFloorInfoFromID(2);
  if (second && m_prestigeLv <= 0 && FactoryID == 1 && second->Level() <= 1)
    Send::SendMsg(SendType::ShowRate, {FloorIDValue()});
}

double FloorInfo::GetGain() const {
  double base = 0.0;
  if (m_level >= 1) {
    // A floor not yet open keeps base at 0 and so earns nothing, whatever its multipliers.
    float levelTerm = static_cast<float>(m_level - 1) * BASE_LEVEL_GAIN + BASE_GAIN;
    float ceo = 1.0f + CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits);
    base = std::pow(10.0, Mul - 1) * static_cast<double>(levelTerm) * static_cast<double>(ceo) *
           static_cast<double>(BASE_DATA_MUL);
  }
  return base * static_cast<double>(achieveProfit) * CurPrestigeProfit *
         static_cast<double>(productPriceMul) * static_cast<double>(revenueMul);
}

float FloorInfo::GetSpeed() {
  // With an efficiency of 1, level 20 gives 1 / (1 + 1) = 0.5. RefreshData calls this for the
  // stored productTime and ignores the result.
  productTime = 1.0f / (efficiencyMul * (1.0f + 0.05f * static_cast<float>(m_level)));
  return productTime;
}

double FloorInfo::GetPerSecondIncome() const {
  if (productTime == 0.0f) return 0.0;
  // A gain of 100, a productTime of 0.5 and an arm time of 4 give 100 / 2 = 50 per second.
  return gain / static_cast<double>(productTime * FactoryInfo->RoboticInfo->ProduceTime());
}

// An lv of 0 stands for the current prestige; 3 gives 4^3 = 64.
double FloorInfo::GetPrestigeProfit(int32_t lv) const { return std::pow(4.0, lv == 0 ? m_prestigeLv : lv); }

void FloorInfo::RefreshProfit() {
  UpgradeMgr& research = UpgradeMgr::Instance();
  productPriceMul = 1.0f + research.GetProfit(ProfitType::ProductPrice, FactoryID);
  // Efficiency and revenue research is read for the first three floors only; the others keep their
  // initial multipliers.
  if (Index >= 1 && Index <= 3) {
    efficiencyMul = 1.0f + research.GetProfit(ProfitType::Efficiency, FactoryID);
    revenueMul = 1.0f + research.GetProfit(ProfitType::Revenue, FactoryID);
  }
  float a = EconomyHooks::AchievementProfit(FactoryID);
  // The achievement bonus can only rise; a lower answer later leaves the old one in place.
  if (a > achieveProfit) achieveProfit = a;
  RefreshData();
}

void FloorInfo::RefreshData() {
  // Must precede GetGain, which multiplies by this factor.
  CurPrestigeProfit = GetPrestigeProfit(m_prestigeLv);
  GetSpeed();
  gain = GetGain();
  TotalUnlockTime = GetUnlockTime();
  Send::SendMsg(SendType::TrySetTotalSecondIncome);
}

void FloorInfo::Reset() {
  SetPrestigeLv(m_prestigeLv + 1);
  // Restarts at level 1 rather than 0, since a saved level of 0 would load as a floor that is not
  // open.
  SetLevel(1);
  RefreshData();
  if (EconomyHooks::refreshFloorView) EconomyHooks::refreshFloorView(*this);
  Send::SendMsg(SendType::RefreshFloorView);
}

int32_t FloorInfo::GetShowStep() const {
  if (m_level > 24) return 5;
  if (m_level <= LAST_STEP_Level) return m_level / STEP_MUL + 1;
  return 4;
}

float FloorInfo::GetStepProgress() const {
  if (m_level > LAST_STEP_Level) return static_cast<float>(m_level - LAST_STEP_Level) / 10.0f;
  // CurStepLevel - 1 is the level modulo 5, so this relies on SetLevel keeping the step current.
  return static_cast<float>(CurStepLevel - 1) / static_cast<float>(STEP_MUL);
}

bool FloorInfo::IsChangeView() const {
  if (m_level <= LAST_STEP_Level) return m_level % STEP_MUL == 0;
  return m_level == 25;
}

void FloorInfo::FinishGuide(int32_t value) {
  // With no tutorial hook installed the step reads as 0, so FinishGuide(0) sends the message and
  // FinishGuide(4) does not.
  if (EconomyHooks::GuideStep() == value) Send::SendMsg(SendType::FinishGuide);
}

}  // namespace bw
