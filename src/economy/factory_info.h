// One factory: its ten floors, its robotic arm, how many floors have been
// opened, the highest product level reached, and the coin pile that
// production has earned and the player has not collected yet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/floor_info.h"
#include "economy/robotic_info.h"

namespace bw {

class RefFloor;

class FactoryInfo {
 public:
  static constexpr int32_t MAX_FLOOR_COUNT = 10;
  static constexpr int32_t MAX_FLOOR_LEVEL = 25;
  static constexpr const char* FACTORY_COIN_KEY = "FACTORY_COIN_KEY";
  static constexpr const char* FACTORY_FLOOR_KEY = "FACTORY_FLOOR_KEY";
  static constexpr const char* PRODUCT_MAX_LEVEL = "PRODUCT_MAX_LEVEL";

  FactoryInfo(int32_t factoryID, const std::vector<const RefFloor*>& rows);
  FactoryInfo(const FactoryInfo&) = delete;
  FactoryInfo& operator=(const FactoryInfo&) = delete;

  double Coin() const { return m_coin; }
  // Rounded to a whole number; saved only on SaveGame.
  void SetCoin(double value);
  int32_t Count() const { return m_count; }
  void SetCount(int32_t value);
  int32_t ProductLevel() const { return m_productLevel; }
  void SetProductLevel(int32_t value);

  // Adds gain times the running boost multiplier to the pile.
  void AddCoin(double gain);
  void CollectCoin();
  void SaveData();
  void UnlockFloor(int32_t index);
  // Announces again the open floors beyond Count: their announcement was still waiting
  // when the game closed, and only its confirmation counts them.
  void AnnounceUnconfirmedFloors() const;
  bool IsUnlock() const { return m_count > 0; }
  // A shipping box holds as many products as the factory has floors open.
  int32_t BoxCapacity() const { return m_count; }
  FloorInfo* GetFloorInfoFromID(int32_t floorID) const;
  // isUnlock: the last open floor; otherwise the first floor not open yet.
  FloorInfo* GetLastFloor(bool isUnlock) const;
  bool IsFinished() const;
  void CheckProductLevel(int32_t level);
  // The open floors' income per second as they stand now; RefreshSecondIncome stores it.
  double CountSecondIncome() const;
  void RefreshSecondIncome();
  void RefreshFloorData();
  void Update(float speedMul, float deltaTime);
  // The boost-aware share of offline income paid into the pile.
  void OffTimeGain(int64_t offTime);
  bool IsCurrntChooseFactory() const;

  // Floors in table order.
  const std::vector<std::unique_ptr<FloorInfo>>& FloorDic() const { return floorDic; }

  int32_t FactoryID;
  int32_t MaxFloorLevel = MAX_FLOOR_LEVEL;
  double FloorsPerSecondIncome = 0.0;
  std::unique_ptr<bw::RoboticInfo> RoboticInfo;

 private:
  std::string GetSaveKey(std::string_view keyName) const;
  void InitFloorInfoDic(const std::vector<const RefFloor*>& rows);

  std::string coinKey_;  // written at every commit: made once
  double m_coin = 0.0;
  int32_t m_count = 0;
  int32_t m_productLevel = 1;
  std::vector<std::unique_ptr<FloorInfo>> floorDic;
};

}  // namespace bw
