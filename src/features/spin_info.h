// One slot of the spin wheel: its row and what it pays.
#pragma once

namespace bw {

class RefSpin;

class SpinInfo {
 public:
  explicit SpinInfo(const RefSpin* row) : refSpin(row) {}

  const RefSpin* refSpin = nullptr;

  // A coin row's Value is seconds of the whole income; a diamond row pays its Value.
  double GetRewardValue() const;
  // Diamonds for a diamond row, cash for any other.
  void GetReward() const;
};

}  // namespace bw
