/*
 * Holds the three balances in memory as whole doubles and mirrors each one to the local save as
 * text. The setters share one order: round, store, save, then send, so a listener that reads the
 * balance back already sees the new amount. Init fills the fields directly and therefore neither
 * saves nor announces anything.
 */
#include "economy/currency_mgr.h"

#include <cmath>

#include "core/local_save.h"
#include "core/send.h"
#include "core/util.h"
#include "engine/math/rounding.h"
#include "engine/text/number_format.h"
#include "refdata/mission_type.h"

namespace bw {

namespace {

double LoadAmount(const char* key) {
  double value = 0.0;
  Util::TryDoubleParse(LocalSave::GetString(key, "0"), value);
  return value;
}

// The saved text is the rounded amount, so a reload gives back what memory holds.
void SaveAmount(const char* key, double amount) {
  LocalSave::SetString(key, engine::FormatPattern(amount, "0"));
}

}  // namespace

void CurrencyMgr::Init() {
  m_gold = LoadAmount(GOLD);
  m_diamond = LoadAmount(DIAMOND_KEY);
  m_star = LoadAmount(STAR_KEY);
}

void CurrencyMgr::SetGold(double value) {
  // Taken before m_gold is overwritten and before rounding: going from 10 to 12.6 announces a
  // change of 2.6 and a total of 13.
  double change = value - m_gold;
  m_gold = engine::RoundHalfEven(value);
  SaveAmount(GOLD, m_gold);
  Send::SendMsg(SendType::GoldChange, {change, m_gold});
}

void CurrencyMgr::SetDiamond(double value) {
  m_diamond = engine::RoundHalfEven(value);
  SaveAmount(DIAMOND_KEY, m_diamond);
  Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::SetStar(double value) {
  m_star = engine::RoundHalfEven(value);
  SaveAmount(STAR_KEY, m_star);
  Send::SendMsg(SendType::StarChange);
}

void CurrencyMgr::AddCoin(double value) {
  SetGold(m_gold + value);
  Send::SendMsg(SendType::MissionValueAdd, {MissionType::Earn, value, int32_t{0}});
}

void CurrencyMgr::MinusCoin(double value) {
  // The balance is not checked here; callers such as TryUpgrade compare the price with Gold()
  // first.
  SetGold(m_gold - value);
  Send::SendMsg(SendType::MissionValueAdd, {MissionType::Spend, std::fabs(value), int32_t{0}});
}

}  // namespace bw
