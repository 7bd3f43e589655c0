// The economy with small tables, for pressing the player's controls: helpers
// that bring the model to where a control acts and an oracle for "changes
// nothing".
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/action_result.h"
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "economy/new_floor_queue.h"
#include "engine/ads/ad_service.h"
#include "features/guide_mgr.h"
#include "platform/local_ads/local_ad_service.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_upgrade.h"

namespace bw::test {

class ActionsTest : public EconomyTest {
 public:
  // Public, for the setups of the case tables.
  using EconomyTest::Advance;
  using EconomyTest::Currency;
  using EconomyTest::Factory;
  using EconomyTest::Floor;
  using EconomyTest::RunFrames;

  // A new player past the tutorial with factory 1's first floor open and counted.
  void BootPastTutorial() {
    Boot();
    Send::SendMsg(SendType::SkipGudie);
    OpenFirstFloor();
  }
  static void OpenFirstFloor() {
    Floor(1).TryUnlock(false);
    NewFloorQueue::Instance().OnOkClick();
  }
  // The local ad service, ready at once; an ad completes at its next frame
  // unless `countdownSeconds` says otherwise. The fixture's frames do not step
  // it: a test advances it itself.
  static platform::LocalAdService& InstallAds(double countdownSeconds = 0.0) {
    auto ads = std::make_unique<platform::LocalAdService>(
        platform::LocalAdSettings{.coolDownSeconds = 0.0, .countdownSeconds = countdownSeconds});
    platform::LocalAdService& installed = *ads;
    engine::AdService::Install(std::move(ads));
    return installed;
  }
  static void AddCash(double amount) { Currency().SetGold(Currency().Gold() + amount); }
  static void AddDiamonds(double amount) { Currency().AddDiamond(amount); }
  // Floor 2 of factory 1 with its 3-minute build running.
  static void StartSecondFloorBuild() {
    AddCash(8000);
    Floor(2).TryUnlock(false);
  }
  // Rows by their table index.
  static UpgradeInfo& Research(int32_t index) {
    for (const auto& info : UpgradeMgr::Instance().AllInfos())
      if (info->refUpgrade->Index == index) return *info;
    throw std::out_of_range("no research row");
  }
  static CEOInfo& Ceo(int32_t index) {
    for (const auto& info : CEOMgr::Instance().InfoList())
      if (info->refCEO->Index == index) return *info;
    throw std::out_of_range("no CEO row");
  }
  static AchievementData& Achievement(int32_t index) {
    for (AchievementData* data : AchievementMgr::Instance().AllData())
      if (data->refAchievement->Index == index) return *data;
    throw std::out_of_range("no achievement row");
  }

  // What an action may change: the save, the coin piles (saved only on SaveGame) and the announcements.
  struct Snapshot {
    std::map<std::string, engine::PrefValue> save;
    std::vector<double> piles;
    size_t announcements = 0;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot Take() {
    Snapshot s;
    const engine::PrefStore& store = engine::PrefStore::Current();
    for (const std::string& key : store.Keys()) s.save[key] = *store.Find(key);
    for (const auto& factory : FactoryMgr::Instance().Factories()) s.piles.push_back(factory->Coin());
    s.announcements = NewFloorQueue::Instance().Pending().size();
    return s;
  }
};

// Runs `action` and expects it changed nothing and sent nothing.
template <typename Action>
actions::ActionResult ExpectNoChange(Action&& action) {
  const ActionsTest::Snapshot before = ActionsTest::Take();
  BusSpy spy;
  actions::ActionResult result = action();
  EXPECT_TRUE(spy.Messages().empty()) << "first message: " << SendTypeName(spy.Messages().front().type);
  EXPECT_TRUE(ActionsTest::Take() == before) << "the save, a coin pile or the announcements changed";
  return result;
}

}  // namespace bw::test
