// A boost the player can own: one per boost table row, with the number in stock.
#pragma once

#include <cstdint>

namespace bw {

class RefBoost;

class BoostInfo {
 public:
  static constexpr const char* BOOST_BACKPACK_KEY = "BoostBackpack_";

  explicit BoostInfo(const RefBoost* row);

  int32_t BoostBackpack() const { return m_boostBackpack; }
  void SetBoostBackpack(int32_t value);
  // Spends count boosts from stock and runs their time.
  void Use(int32_t count);
  void Add(bool showTip);

  const RefBoost* refBoost;
  int32_t index;

 private:
  int32_t m_boostBackpack = 0;
};

}  // namespace bw
