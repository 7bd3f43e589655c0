#include "app/start_up_steps.h"

#include <string_view>
#include <utility>

#include "core/battle_mgr.h"
#include "core/object_pool.h"
#include "core/start_up.h"
#include "core/time_mgr.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/grade_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/score_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/scene/time.h"
#include "features/achievement_mgr.h"
#include "features/guide_mgr.h"
#include "features/mission_mgr.h"
#include "features/rate_mgr.h"
#include "features/saved_key_table.h"
#include "features/settings_mgr.h"
#include "features/shop_mgr.h"
#include "features/sign_mgr.h"
#include "features/spin_mgr.h"
#include "features/task_mgr.h"
#include "features/tip_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_data_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/color_mgr.h"
#include "scene/factory_view_mgr.h"
#include "scene/fx_mgr.h"
#include "scene/game_sounds.h"
#include "scene/worker_mgr.h"
#include "ui/save_notice.h"
#include "ui/sign_window.h"

namespace bw::app {

namespace {

constexpr StartUpStep kBasic[] = {
    {"RefDataMgr", [] { RefDataMgr::Instance().InitBasic(); }},
};

// One after another, in the order of RefTables.
constexpr StartUpStep kTables[] = {
    {"RefDataMgr", [] { RefDataMgr::Instance().Init(); }},
};

// Later managers read earlier ones while they initialise (the factories read
// research profits, saved currencies and the clock), so this order binds. The
// save is mended first, so that every manager reads only values that can occur.
constexpr StartUpStep kLogic[] = {
    {"SavedKeyTable", [] { SavedKeyTable::Mend(); }},
    {"LanguageMgr", [] { LanguageMgr::Instance().Init(); }},
    {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
    {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
    {"GradeMgr", [] { GradeMgr::Instance().Init(); }},
    {"CurrencyMgr", [] { CurrencyMgr::Instance().Init(); }},
    {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
    {"OfflineMgr", [] { OfflineMgr::Instance().Init(); }},
    {"GuideMgr", [] { GuideMgr::Instance().Init(); }},
    {"ColorMgr", [] { ColorMgr::Instance().Init(); }},
    {"ScoreMgr", [] { ScoreMgr::Instance().Init(); }},
    {"RateMgr", [] { RateMgr::Instance().Init(); }},
    {"AchievementMgr", [] { AchievementMgr::Instance().Init(); }},
    {"MissionMgr", [] { MissionMgr::Instance().Init(); }},
    {"UpgradeMgr", [] { UpgradeMgr::Instance().Init(); }},
    {"CEOMgr", [] { CEOMgr::Instance().Init(); }},
    {"TipMgr", [] { TipMgr::Instance().Init(); }},
    {"BoostMgr", [] { BoostMgr::Instance().Init(); }},
    {"ShopMgr", [] { ShopMgr::Instance().Init(); }},
    {"FactoryMgr", [] { FactoryMgr::Instance().Init(); }},
    {"SpinMgr", [] { SpinMgr::Instance().Init(); }},
    {"FxMgr", [] { FxMgr::Instance().InitMsg(); }},
    {"TaskMgr", [] { TaskMgr::Instance().Init(); }},
    {"SignMgr", [] { SignMgr::Instance().Init(); }},
    {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
};

constexpr StartUpStep kFrame[] = {
    {"BoostMgr", [] { BoostMgr::Instance().Update(engine::Time::deltaTime()); }},
    {"FactoryMgr", [] { FactoryMgr::Instance().Update(engine::Time::deltaTime()); }},
    {"TipMgr", [] { TipMgr::Instance().Update(engine::Time::deltaTime()); }},
    {"TimeMgr", [] { TimeMgr::Instance().Update(); }},
};

// The templates play takes from the pool again and again (boxes and their
// items, effects, floating amounts, power balls): parsed here, so the first box
// packed or effect played does not parse a template mid-play.
constexpr std::pair<std::string_view, std::string_view> kPlayTemplates[] = {
    {"Props", "Box"},       {"Props", "BoxItems"},     {"Props", "Props"},
    {"Props", "Attack"},    {"Particle", "coinCount"}, {"Particle", "coinCount_1"},
    {"Particle", "FxFly"},  {"Particle", "smokeFX"},   {"Particle", "Lightning"},
    {"Particle", "Bullet"}, {"Particle", "Power2"},    {"Particle", "LevelUpText"},
    {"Other", "Ball"},
};

constexpr StartUpStep kView[] = {
    {"ObjectPool",
     [] {
       for (auto [path, name] : kPlayTemplates) ObjectPool::Instance().Preload(path, name);
     }},
    {"CameraViewMgr", [] { CameraViewMgr::Instance().Init(); }},
    {"FactoryViewMgr", [] { FactoryViewMgr::Instance().Init(); }},
    {"WorkerMgr", [] { WorkerMgr::Instance().Init(); }},
    {"GameSounds", [] { GameSounds::Instance().Init(); }},
};

constexpr StartUpStep kViewFrame[] = {
    {"CameraViewMgr", [] { CameraViewMgr::Instance().UpdateCamera(); }},
    {"FactoryViewMgr", [] { FactoryViewMgr::Instance().Update(); }},
};

constexpr StartUpStep kAfterFrame[] = {
    {"CameraViewMgr", [] { CameraViewMgr::Instance().LateUpdate(); }},
};

// The offline earnings measure the time between going to the background and
// coming back (and, at start-up, since the last run ended). What start-up
// found wrong with the save is told once, when the main screen first shows, and
// the sign-in is offered once, after the offline window.
constexpr PauseStep kPause[] = {
    {"OfflineMgr", [](bool pause) { OfflineMgr::Instance().OnPause(pause); }},
    {"SaveNotice",
     [](bool pause) {
       if (!pause) ShowSaveNotice();
     }},
    {"SignWindow",
     [](bool pause) {
       static bool offered = false;
       if (pause || offered) return;
       offered = true;
       SignWindow::OfferAtStartUp();
     }},
};

}  // namespace

void InstallStartUpSteps() {
  StartUp::Install({.basic = kBasic,
                    .tables = kTables,
                    .logic = kLogic,
                    .view = kView,
                    .frame = kFrame,
                    .viewFrame = kViewFrame,
                    .afterFrame = kAfterFrame,
                    .pause = kPause});
}

}  // namespace bw::app
