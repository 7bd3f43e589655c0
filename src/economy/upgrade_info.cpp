/*
 * Keeps one research row's level in the local save and works out cost, affordability and bonus
 * from that level and the table row. The constructor loads the level; later changes go through
 * SetLv, which updates the member and the save together. Upgrade charges star or diamond by
 * upgrade type, raises the level and then sends ResearchRefresh, so a caller asks CanUpgrade
 * first.
 */
#include "economy/upgrade_info.h"

#include <cmath>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "refdata/ref_language.h"
#include "refdata/ref_upgrade.h"

namespace bw {

UpgradeInfo::UpgradeInfo(const RefUpgrade* row) : refUpgrade(row) { InitData(); }

std::string UpgradeInfo::SaveKey() const { return engine::Format("{0}_UpgradeLv", refUpgrade->Index); }

void UpgradeInfo::InitData() {
  m_Lv = LocalSave::GetInt(SaveKey(), m_Lv);
  // A save from a table with higher maximums keeps what the table allows now.
  if (m_Lv > refUpgrade->Max) {
    engine::Debug::LogWarning(
        engine::Format("research {0}: saved level {1} above its maximum {2}, kept at {2}", refUpgrade->Index,
                       m_Lv, refUpgrade->Max));
    // Writes the lowered level back to the save as well, so a later load finds it in range.
    SetLv(refUpgrade->Max);
  }
}

void UpgradeInfo::SetLv(int32_t value) {
  m_Lv = value;
  LocalSave::SetInt(SaveKey(), value);
}

bool UpgradeInfo::IsMax() const { return m_Lv >= refUpgrade->Max; }

float UpgradeInfo::GetLvProgress() const {
  return static_cast<float>(m_Lv) / static_cast<float>(refUpgrade->Max);
}

bool UpgradeInfo::IsUnLock() const {
  // World ids sit 99 above factory ids: factory 1 matches WorldID 100.
  return refUpgrade->WorldID == 0 || refUpgrade->WorldID == FactoryMgr::Instance().CurFactoryID() + 99;
}

double UpgradeInfo::GetCost() const {
  switch (refUpgrade->UpgradeType) {
    case UpgradeType::Epic:
      // Epic cost grows in a straight line: BaseCost 10 and GrindRate 5 give 25 at level 3.
      return static_cast<double>(static_cast<float>(refUpgrade->BaseCost) +
                                 refUpgrade->GrindRate * static_cast<float>(m_Lv));
    case UpgradeType::Common: {
      // Truncation makes the price rise in steps. With GrindRate 0.5, levels 0, 1 and 2 give
      // exponents 0, 1 and 1, so levels 1 and 2 cost the same.
      int32_t exponent = engine::ToInt32Trunc(refUpgrade->GrindRate * static_cast<float>(m_Lv + 1));
      float r = UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost, refUpgrade->WorldID);
      return std::pow(static_cast<double>(1.9f), exponent) * refUpgrade->BaseCost *
             static_cast<double>(1.0f - r);
    }
  }
  return 0.0;
}

bool UpgradeInfo::CanUpgrade() const {
  if (m_Lv >= refUpgrade->Max) return false;
  switch (refUpgrade->UpgradeType) {
    case UpgradeType::Common:
      return CurrencyMgr::Instance().Star() >= GetCost();
    case UpgradeType::Epic:
      return CurrencyMgr::Instance().Diamond() >= GetCost();
  }
  return false;
}

int32_t UpgradeInfo::CanFreeUpgradeCount() const {
  // The free level is offered only while the player cannot pay for it.
  return IsUnLock() && m_Lv < refUpgrade->Max && !CanUpgrade() ? 1 : 0;
}

void UpgradeInfo::Upgrade(bool isFree) {
  if (!isFree) {
    if (refUpgrade->UpgradeType == UpgradeType::Common)
      CurrencyMgr::Instance().MinusStar(GetCost());
    else if (refUpgrade->UpgradeType == UpgradeType::Epic)
      CurrencyMgr::Instance().MinusDiamond(GetCost());
  }
  // Raised only after paying, because GetCost reads m_Lv and would otherwise charge the price of
  // the level after.
  SetLv(m_Lv + 1);
  Send::SendMsg(SendType::ResearchRefresh);
}

float UpgradeInfo::GetProfit(int32_t lv) const {
  // A level of 0 stands for the current one. Profit 0.05 at level 4 gives 0.2.
  return refUpgrade->Profit * static_cast<float>(lv == 0 ? m_Lv : lv);
}

std::string UpgradeInfo::GetProfitStr(int32_t lv) const {
  float v = GetProfit(lv);
  switch (refUpgrade->ProfitType) {
    case ProfitType::ConveyorSpeed:
    case ProfitType::ProductPrice:
    case ProfitType::Efficiency:
    case ProfitType::Revenue:
    case ProfitType::GoldProduct:
      // The bonus is a fraction shown in whole percent, so 0.2 becomes +20%.
      return "+" + engine::FormatPattern(v * 100.0f, "0") + "%";
    case ProfitType::AutoCollectTime:
    case ProfitType::BoostTime:
      return "+" + engine::FormatGeneral7(v) + " " + RefLanguage::GetValue("min");
    // A reduction, hence the minus sign; decimals are kept, so 0.025 becomes -2.5%.
    case ProfitType::ResearchCost:
      return "-" + engine::FormatGeneral7(v * 100.0f) + "%";
    case ProfitType::FreeCash:
      return "+" + engine::FormatGeneral7(v * 100.0f) + "%";
  }
  return {};
}

}  // namespace bw
