#include "app/start_up_steps.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/start_up.h"

namespace bw::test {
namespace {

// Every step's name must appear in the order given; names not built yet are simply absent.
template <typename Step>
void ExpectInOrder(std::span<const Step> steps, const std::vector<std::string>& order) {
  size_t next = 0;
  for (const Step& step : steps) {
    while (next < order.size() && order[next] != step.name) ++next;
    ASSERT_LT(next, order.size()) << step.name << " is out of order or unknown";
    ++next;
  }
}

TEST(StartUpSteps, ManagersJoinTheGameInTheBindingOrder) {
  app::InstallStartUpSteps();
  const StartUpOrder& order = StartUp::Order();
  ExpectInOrder(order.tables, {"RefDataMgr"});
  // The whole order start-up must keep. The save is mended before any manager reads it.
  ExpectInOrder(order.logic, {"SavedKeyTable", "LanguageMgr", "ObjectPool",     "BattleMgr",  "GradeMgr",
                              "CurrencyMgr",   "TimeMgr",     "OfflineMgr",     "GuideMgr",   "ColorMgr",
                              "ScoreMgr",      "RateMgr",     "AchievementMgr", "MissionMgr", "UpgradeMgr",
                              "CEOMgr",        "TipMgr",      "BoostMgr",       "ShopMgr",    "FactoryMgr",
                              "SpinMgr",       "FxMgr",       "TaskMgr",        "SignMgr",    "SettingsMgr"});
  // The play loop's templates are parsed before the first view takes from the pool.
  ExpectInOrder(order.view, {"ObjectPool", "CameraViewMgr", "FactoryViewMgr", "WorkerMgr", "GameSounds"});
  ExpectInOrder(order.frame, {"BoostMgr", "FactoryMgr", "TipMgr", "TimeMgr"});
  ExpectInOrder(order.viewFrame, {"CameraViewMgr", "FactoryViewMgr"});
  EXPECT_FALSE(order.logic.empty());
  EXPECT_FALSE(order.frame.empty());
}

}  // namespace
}  // namespace bw::test
