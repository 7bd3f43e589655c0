/*
 * Sorts the achievement rows into one group per WorldID and passes messages on to them. A packed
 * product goes to the group of its factory, a save request to all achievements, and a world change
 * skips the groups with lower ids. The groups own the achievements; the lists handed out hold
 * plain pointers that end with the next InitDic or Clear.
 */
#include "features/achievement_mgr.h"

#include "economy/factory_mgr.h"
#include "refdata/ref_achievement.h"

namespace bw {

void AchievementMgr::Init() {
  // The groups are built before the handlers are registered, so the first message already finds
  // them.
  InitDic();
  subs_.Add<&AchievementMgr::SaveData>(SendType::SaveGame, this);
  subs_.Add<&AchievementMgr::OnWorldChange>(SendType::WorldChange, this);
  subs_.Add<&AchievementMgr::OnAddAchievement>(SendType::AddAchievement, this);
}

void AchievementMgr::Clear() {
  subs_.Clear();
  infoDic.clear();
}

void AchievementMgr::InitDic() {
  // Built anew on every start-up: a second one in the same process (tests, a restart)
  // must not keep rows of tables that were loaded again.
  infoDic.clear();
  for (const auto& entry : RefAchievement::cacheMap) {
    const RefAchievement* row = entry.row.get();
    // A group is made at the first row that names its WorldID: rows of worlds 1, 2, 1 give group 1
    // with two rows, then group 2. The unique_ptr keeps a group's address fixed while infoDic
    // grows.
    AchievementInfo* info = GetInfo(row->WorldID);
    if (!info) {
      infoDic.push_back(std::make_unique<AchievementInfo>(row->WorldID));
      info = infoDic.back().get();
    }
    info->Add(row);
  }
}

AchievementInfo* AchievementMgr::GetInfo(int32_t factoryID) const {
  for (const auto& info : infoDic)
    if (info->worldID == factoryID) return info.get();
  // Factories without achievements have no group, so callers must check for null.
  return nullptr;
}

float AchievementMgr::GetProfit(int32_t factoryID) const {
  const AchievementInfo* info = GetInfo(factoryID);
  return info ? info->TotalProfit : 0.0f;
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
  std::vector<AchievementData*> list;
  // The list is empty when the current factory has no group.
  if (const AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurFactoryID()))
    for (const auto& data : info->dataList) list.push_back(data.get());
  return list;
}

int32_t AchievementMgr::GetCanCompleteCount() const {
  int32_t count = 0;
  for (const AchievementData* data : GetDataList())
    if (data->CanComplete()) ++count;
  return count;
}

std::vector<AchievementData*> AchievementMgr::AllData() const {
  std::vector<AchievementData*> list;
  for (const auto& info : infoDic)
    for (const auto& data : info->dataList) list.push_back(data.get());
  return list;
}

void AchievementMgr::SaveData(Payload) {
  for (const auto& info : infoDic)
    for (const auto& data : info->dataList) data->SaveData();
}

void AchievementMgr::OnWorldChange(Payload objs) {
  std::optional<int32_t> first = PayloadArg<int32_t>(objs, 0, "AchievementMgr.OnWorldChange");
  if (!first) return;
  // With a first argument of 3, groups 1 and 2 are skipped and group 3 stays open. Skip changes
  // only rows still in Doing, so collected ones stay Complete and keep their profit.
  for (const auto& info : infoDic)
    if (info->worldID < *first)
      for (const auto& data : info->dataList) data->Skip();
}

void AchievementMgr::OnAddAchievement(Payload objs) {
  auto args =
      PayloadArgs<AchievementType, int32_t, int32_t, int32_t>(objs, "AchievementMgr.OnAddAchievement");
  if (!args) return;
  auto [type, level, amount, factoryID] = *args;
  // The whole group gets the message; AddValue filters by type and level in each row.
  if (AchievementInfo* info = GetInfo(factoryID))
    for (const auto& data : info->dataList) data->AddValue(type, level, amount);
}

}  // namespace bw
