/*
 * Turns an ad placement into its name by using the enum's number as an index into a table.
 */
#include "services/ad_type.h"

#include <array>
#include <string>

#include "engine/text/number_text.h"

namespace bw {

namespace {

// Order must follow the enum's values, and a new value needs the size raised too.
constexpr std::array<std::string_view, 20> kNames = {
    "None",
    "Unlock",
    "FreeGold",
    "DoubleSpeed",
    "AutoCollect",
    "OfflineReward",
    "Spin",
    "ResetFloor",
    "UpgradeResearch",
    "UnlockFloor",
    "TipGift",
    "SkipTime",
    "CEOUpgrade",
    "HireDrone",
    "GasStationUpgrade",
    "BathRoomUpgrade",
    "RestaurantUpgrade",
    "OfficeUpgrade",
    "TolietUpgrade",
    "FreeUpgrade",
};

}  // namespace

std::string AdTypeName(AdType type) {
  const auto index = static_cast<int32_t>(type);
  // 3 gives "DoubleSpeed"; 20 and -1 fall through to "20" and "-1".
  if (index >= 0 && static_cast<size_t>(index) < kNames.size()) return std::string(kNames[index]);
  return engine::ToText(index);
}

}  // namespace bw
