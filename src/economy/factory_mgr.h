// Every factory of the game and the player's place: the current world and the
// current factory. Keeps the game-wide income per second that rewards, time
// warps, offline earnings and missions scale by.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "economy/factory_info.h"

namespace bw {

class RefMap;
class RefWorld;

class FactoryMgr : public Singleton<FactoryMgr> {
 public:
  static constexpr const char* CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
  static constexpr const char* CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";
  static constexpr const char* SHOW_NEXT_WORLD = "SHOW_NEXT_WORLD";

  void Init();
  void InitRefWorld();
  void InitDic();
  void InitMsg();
  void ClearMsg();
  // Unregisters and drops the factories, which point into the reference tables.
  void Clear();
  void Update(float deltaTime) { UpdateInfo(deltaTime); }
  // Runs the floor timers of every factory, not only the current one's.
  void UpdateInfo(float deltaTime);

  int32_t CurFactoryID() const { return m_curFactoryID; }
  void SetCurFactoryID(int32_t value);
  int32_t CurWorldID() const { return m_curWorldID; }
  bool ShowNextWorld() const { return m_showNextWorld; }
  void SetShowNextWorld(bool value);

  // Null after the error log "FactoryInfo is null: " + id.
  FactoryInfo* GetFactoryInfoFromID(int32_t id) const;
  FactoryInfo* GetFacotryInfoFromID(int32_t id) const { return GetFactoryInfoFromID(id); }
  FactoryInfo* GetCurrentFactory() const { return GetFactoryInfoFromID(m_curFactoryID); }
  bool IsCurrntChooseFactory(int32_t id) const { return id == m_curFactoryID; }
  // 0 when there is no such factory.
  int32_t GetNextFactoryID(bool isNext) const;
  FactoryInfo* GetNextFactory(bool isNext) const { return GetFactoryInfoFromID(GetNextFactoryID(isNext)); }
  bool IsShowNextWorld() const;
  bool IsShowPreWorld() const;
  void RefreshTotalPerSecondIncome();
  // The flying bonus: 300 seconds of total income, raised by FreeCash research.
  double FlyGold() const;
  const RefMap* GetMapFromID(int32_t id) const;
  bool CheckAllComplete();
  bool IsFactoryInfoFinish(int32_t i) const;
  void WorldLvUp();
  bool IsLastFloorCanUnlock() const;

  // Factories in order of first appearance in the floor table.
  const std::vector<std::unique_ptr<FactoryInfo>>& Factories() const { return factoryDic; }

  bool InPortal = false;
  const bw::RefWorld* RefWorld = nullptr;
  // Sum of FloorsPerSecondIncome over all factories, without boosts.
  double TotalPerSecondIncome = 10.0;

 private:
  friend class Singleton<FactoryMgr>;
  FactoryMgr() = default;

  void SaveGame(Payload objs);
  void OnAddCoin(Payload objs);
  void OnCEOUpgrade(Payload objs);
  void OnCollectCoin(Payload objs);
  void OnTrySetTotalSecondIncome(Payload objs);
  void OnUnlockFloorSuccess(Payload objs);

  int32_t m_curFactoryID = 1;
  int32_t m_curWorldID = 100;
  bool m_showNextWorld = false;
  std::vector<std::unique_ptr<FactoryInfo>> factoryDic;
  MsgSubscriptions subs_;
};

}  // namespace bw
