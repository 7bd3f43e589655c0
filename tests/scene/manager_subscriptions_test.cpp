#include <cstdint>
#include <functional>

#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/offline_mgr.h"
#include "features/achievement_mgr.h"
#include "features/guide_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/factory_view_mgr.h"
#include "scene/fx_mgr.h"
#include "scene/worker_mgr.h"
#include "scene_game.h"

namespace bw::test {
namespace {

using ManagerSubscriptions = SceneGame;

// A handler a manager leaves behind is called on a manager that dropped its data.
TEST_F(ManagerSubscriptions, ClearLeavesNoHandlerOfTheManagerOnTheBus) {
  struct Case {
    const char* name;
    const void* manager;
    std::function<void()> clear;
  };
  // In the order the game is taken down: views before the model they show.
  const Case cases[] = {
      {"WorkerMgr", &WorkerMgr::Instance(), [] { WorkerMgr::Instance().Clear(); }},
      {"FactoryViewMgr", &FactoryViewMgr::Instance(), [] { FactoryViewMgr::Instance().Clear(); }},
      {"CameraViewMgr", &CameraViewMgr::Instance(), [] { CameraViewMgr::Instance().Clear(); }},
      {"FxMgr", &FxMgr::Instance(), [] { FxMgr::Instance().Clear(); }},
      {"FactoryMgr", &FactoryMgr::Instance(), [] { FactoryMgr::Instance().Clear(); }},
      {"BoostMgr", &BoostMgr::Instance(), [] { BoostMgr::Instance().Clear(); }},
      {"CEOMgr", &CEOMgr::Instance(), [] { CEOMgr::Instance().Clear(); }},
      {"AchievementMgr", &AchievementMgr::Instance(), [] { AchievementMgr::Instance().Clear(); }},
      {"GuideMgr", &GuideMgr::Instance(), [] { GuideMgr::Instance().Clear(); }},
      {"OfflineMgr", &OfflineMgr::Instance(), [] { OfflineMgr::Instance().Clear(); }},
  };
  for (const Case& c : cases) {
    EXPECT_GT(Send::HandlerCountOf(c.manager), 0u) << c.name << " registered nothing at start-up";
    c.clear();
    EXPECT_EQ(Send::HandlerCountOf(c.manager), 0u) << c.name;
  }
}

// Views, components and windows register too; once the game is taken down
// nothing of it may be left for a message to reach.
TEST_F(ManagerSubscriptions, TakingTheGameDownEmptiesTheBus) {
  OpenFirstFloor();
  Frames(2);
  ResetGame();
  for (int32_t n = 0; n < 128; ++n) {
    auto type = static_cast<SendType>(n);
    EXPECT_EQ(Send::HandlerCount(type), 0u) << SendTypeName(type);
  }
}

}  // namespace
}  // namespace bw::test
