/*
 * Prices, saves and times one factory's arm: a purchase takes gold, stores the new level under a
 * per-factory key and sends a message so income totals can follow.
 */
#include "economy/robotic_info.h"

#include <cmath>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/factory_info.h"
#include "economy/upgrade_mgr.h"
#include "engine/math/rounding.h"
#include "engine/text/format.h"

namespace bw {

RoboticInfo::RoboticInfo(FactoryInfo* factoryInfo_)
    : factoryInfo(factoryInfo_), FactoryID(factoryInfo_ ? factoryInfo_->FactoryID : 0) {
  // SaveKey reads FactoryID, so the initializer list must have set it; an unsaved arm starts at
  // level 1.
  m_level = LocalSave::GetInt(SaveKey(), 1);
  RefreshProfit();
}

std::string RoboticInfo::SaveKey() const { return engine::Format("{0}_{1}", ROBOTIC_LEVEL, FactoryID); }

void RoboticInfo::SetLevel(int32_t value) {
  m_level = value;
  LocalSave::SetInt(SaveKey(), value);
}

void RoboticInfo::RefreshProfit() {
  efficiencyMul = 1.0f + UpgradeMgr::Instance().GetProfit(ProfitType::ConveyorSpeed, FactoryID);
}

// Without research, level 1 gives 3.9 s and level 20 gives 2 s.
float RoboticInfo::ProduceTime() const { return (4.0f - 0.1f * static_cast<float>(m_level)) / efficiencyMul; }

std::string RoboticInfo::SecProduction() const {
  double rate = engine::RoundHalfEven(static_cast<double>(1.0f / ProduceTime()), 2);
  return engine::Format("{0}/s", rate);
}

double RoboticInfo::GetUpgradeCost() const {
  // The exponent in doubles: a damaged level or a table's factory id may be any int.
  const double exponent = static_cast<double>(m_level) + 20.0 * FactoryID - 20.0;
  // Factory 1 pays 4^1 * 4 * 3 * 1 = 48 at level 1 and 384 at level 2; each further factory id
  // adds 20 to the exponent.
  return std::pow(static_cast<double>(baseCost), exponent) * 4.0 * static_cast<double>(NEW_BALANCE_MUL) *
         m_level;
}

bool RoboticInfo::CanUpgrade() const {
  return CurrencyMgr::Instance().Gold() >= GetUpgradeCost() && m_level < MaxLevel;
}

bool RoboticInfo::TryUpgrade() {
  if (!CanUpgrade()) return false;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Pay before raising the level: GetUpgradeCost reads m_level and would charge the next level's
  // price.
  currency.SetGold(currency.Gold() - GetUpgradeCost());
  SetLevel(m_level + 1);
  // A faster arm raises every floor's income per second.
  Send::SendMsg(SendType::TrySetTotalSecondIncome);
  return true;
}

}  // namespace bw
