// The rewarded placements. A value's name is the placement name the ad service
// receives, spelling included.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class AdType : int32_t {
  None = 0,
  Unlock = 1,
  FreeGold = 2,
  DoubleSpeed = 3,
  AutoCollect = 4,
  OfflineReward = 5,
  Spin = 6,
  ResetFloor = 7,
  UpgradeResearch = 8,
  UnlockFloor = 9,
  TipGift = 10,
  SkipTime = 11,
  CEOUpgrade = 12,
  HireDrone = 13,
  GasStationUpgrade = 14,
  BathRoomUpgrade = 15,
  RestaurantUpgrade = 16,
  OfficeUpgrade = 17,
  TolietUpgrade = 18,
  FreeUpgrade = 19,
};

// The value's name; a number outside the enum reads as its decimal text.
std::string AdTypeName(AdType type);

}  // namespace bw
