/*
 * Fills the component registry with the engine's UI and camera components and then the game's own
 * windows and views, each under a string name. Object templates draw on these registrations, so
 * this has to run before WindowMgr instantiates its first window: InstantiateWin gives up on an
 * object that carries no BaseWindow. A new window class needs a line in this list as well as a
 * template.
 */
#include "ui/window_framework.h"

#include "engine/camera/camera_components.h"
#include "engine/template/component_registry.h"
#include "engine/ui/ui_components.h"
#include "ui/achievement_view.h"
#include "ui/achievement_window.h"
#include "ui/adapt.h"
#include "ui/base_window.h"
#include "ui/ceo_window.h"
#include "ui/lang_proxy.h"
#include "ui/loading_window.h"
#include "ui/main_window.h"
#include "ui/mission_window.h"
#include "ui/msg_tip_window.h"
#include "ui/new_floor_window.h"
#include "ui/offline_window.h"
#include "ui/plain_windows.h"
#include "ui/rate_window.h"
#include "ui/research_window.h"
#include "ui/reset_window.h"
#include "ui/setting_window.h"
#include "ui/shop_window.h"
#include "ui/sign_window.h"
#include "ui/spin_window.h"
#include "ui/top_data_window.h"
#include "ui/ui_root_two_d.h"
#include "ui/upgrade_view.h"
#include "ui/window_info.h"
#include "ui/zub_graphic_raycaster.h"
#include "ui/zub_msg_tip_window.h"

namespace bw {

void InstallWindowFramework() {
  engine::RegisterUiComponents();
  engine::RegisterCameraComponents();
  using engine::ComponentRegistry;
  // These strings do not follow the C++ types: renaming a class leaves its string as it was, while
  // WindowMgr::ClassName, which picks a window's template, changes with the class. Keep the two in
  // step.
  ComponentRegistry::Register<LangProxy>("LangProxy");
  // Carries the layer that WindowMgr sorts a window by and the group whose open windows are closed
  // before a new one opens.
  ComponentRegistry::Register<WindowInfo>("WindowInfo");
  ComponentRegistry::Register<BaseWindow>("BaseWindow");
  ComponentRegistry::Register<UIRootTwoD>("UIRootTwoD");
  ComponentRegistry::Register<Adapt>("Adapt");
  ComponentRegistry::Register<ZubGraphicRaycaster>("ZubGraphicRaycaster");
  ComponentRegistry::Register<ZubMsgTipWindow>("ZubMsgTipWindow");
  ComponentRegistry::Register<MsgTipWindow>("MsgTipWindow");
  ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
  ComponentRegistry::Register<NewFloorWindow>("NewFloorWindow");
  ComponentRegistry::Register<TopDataWindow>("TopDataWindow");
  ComponentRegistry::Register<ResearchWindow>("ResearchWindow");
  ComponentRegistry::Register<ResetWindow>("ResetWindow");
  // A list cell that already has this view keeps it; UpgradePanelProxy adds one in code only where
  // it is absent.
  ComponentRegistry::Register<UpgradeView>("UpgradeView");
  ComponentRegistry::Register<MainWindow>("MainWindow");
  ComponentRegistry::Register<CEOWindow>("CEOWindow");
  ComponentRegistry::Register<ShopWindow>("ShopWindow");
  ComponentRegistry::Register<MissionWindow>("MissionWindow");
  ComponentRegistry::Register<AchievementWindow>("AchievementWindow");
  ComponentRegistry::Register<AchievementView>("AchievementView");
  ComponentRegistry::Register<OfflineWindow>("OfflineWindow");
  ComponentRegistry::Register<RateWindow>("RateWindow");
  ComponentRegistry::Register<SettingWindow>("SettingWindow");
  ComponentRegistry::Register<PauseWindow>("PauseWindow");
  ComponentRegistry::Register<BattleWindow>("BattleWindow");
  ComponentRegistry::Register<GameOverWindow>("GameOverWindow");
  ComponentRegistry::Register<SpinWindow>("SpinWindow");
  ComponentRegistry::Register<SignWindow>("SignWindow");
}

}  // namespace bw
