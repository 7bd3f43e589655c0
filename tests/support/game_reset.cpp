/*
 * Tears the game down in three stages: views, windows and pools first, then the engine with its
 * scene, and last the managers, hooks and reference tables. The order follows who points at whom,
 * so that holders go before what they hold. GameTest runs it after each test, which lets the next
 * one boot the game anew in the same process.
 */
#include "support/game_reset.h"

#include "core/battle_mgr.h"
#include "core/core_hooks.h"
#include "core/game_state_mgr.h"
#include "core/object_pool.h"
#include "core/time_mgr.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/economy_hooks.h"
#include "economy/factory_mgr.h"
#include "economy/grade_mgr.h"
#include "economy/new_floor_queue.h"
#include "economy/offline_mgr.h"
#include "economy/score_mgr.h"
#include "economy/upgrade_mgr.h"
#include "features/achievement_mgr.h"
#include "features/features_hooks.h"
#include "features/guide_mgr.h"
#include "features/mission_mgr.h"
#include "features/rate_mgr.h"
#include "features/shop_mgr.h"
#include "features/sign_mgr.h"
#include "features/spin_mgr.h"
#include "features/task_mgr.h"
#include "features/tip_mgr.h"
#include "refdata/ref_data_mgr.h"
#include "refdata/refdata_hooks.h"
#include "scene/camera_view_mgr.h"
#include "scene/factory_view_mgr.h"
#include "scene/fx_mgr.h"
#include "scene/game_sounds.h"
#include "scene/scene_hooks.h"
#include "scene/worker_mgr.h"
#include "services/services_hooks.h"
#include "support/engine_reset.h"
#include "ui/toast_window.h"
#include "ui/window_mgr.h"

namespace bw::test {

// Runs whichever managers a test used, so a Clear called here has to cope with a manager that was
// never filled. A new process-wide manager needs its Clear added in the matching stage, or its
// state carries over into the next test.
void ResetGame() {
  // Views and windows let go of their objects while the scene still stands.
  WindowMgr::Instance().Clear();
  WorkerMgr::Instance().Clear();
  FactoryViewMgr::Instance().Clear();
  CameraViewMgr::Instance().Clear();
  FxMgr::Instance().Clear();
  GameSounds::Instance().Clear();
  ObjectPool::Instance().Clear();
  ToastLog::Clear();
  // Scene components point into the model, so they go before it does.
  ResetEngine();
  FactoryMgr::Instance().Clear();
  BoostMgr::Instance().Clear();
  CEOMgr::Instance().Clear();
  UpgradeMgr::Instance().Clear();
  AchievementMgr::Instance().Clear();
  ShopMgr::Instance().Clear();
  MissionMgr::Instance().Clear();
  TaskMgr::Instance().Clear();
  TipMgr::Instance().Clear();
  SignMgr::Instance().Clear();
  SpinMgr::Instance().Clear();
  RateMgr::Instance().Clear();
  ScoreMgr::Instance().Clear();
  GuideMgr::Instance().Clear();
  OfflineMgr::Instance().Clear();
  TimeMgr::Instance().Clear();
  CurrencyMgr::Instance().Clear();
  GradeMgr::Instance().Clear();
  BattleMgr::Instance().Clear();
  GameStateMgr::Instance().Clear();
  // Hooks are dropped after the managers above, so those still clear with their hooks in place.
  EconomyHooks::Clear();
  SceneHooks::Clear();
  FeaturesHooks::Clear();
  ServicesHooks::Clear();
  RefDataHooks::Clear();
  CoreHooks::Clear();
  NewFloorQueue::Instance().Clear();
  // Goes last because model data points into these tables, as an achievement's refAchievement
  // does.
  RefDataMgr::Instance().Clear();
}

}  // namespace bw::test
