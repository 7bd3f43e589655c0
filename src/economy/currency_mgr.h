// The player's cash ("Gold"), diamonds and stars: the only place they change.
// Every change is rounded to a whole number, saved at once and announced.
#pragma once

#include "core/singleton.h"

namespace bw {

class CurrencyMgr : public Singleton<CurrencyMgr> {
 public:
  static constexpr const char* GOLD = "Gold";
  static constexpr const char* DIAMOND_KEY = "Diamond";
  static constexpr const char* STAR_KEY = "Star";

  void Init();
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() { m_gold = m_diamond = m_star = 0.0; }

  double Gold() const { return m_gold; }
  void SetGold(double value);
  double Diamond() const { return m_diamond; }
  void SetDiamond(double value);
  double Star() const { return m_star; }
  void SetStar(double value);

  // Cash changes that count toward the earn and spend missions.
  void AddCoin(double value);
  void MinusCoin(double value);
  void AddDiamond(double value) { SetDiamond(m_diamond + value); }
  void MinusDiamond(double value) { SetDiamond(m_diamond - value); }
  void MinusStar(double value) { SetStar(m_star - value); }

 private:
  friend class Singleton<CurrencyMgr>;
  CurrencyMgr() = default;

  double m_gold = 0.0;
  double m_diamond = 0.0;
  double m_star = 0.0;
};

}  // namespace bw
