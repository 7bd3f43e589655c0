/*
 * Fills the function slots through which lower layers reach managers and windows above them, so
 * those layers need not include the higher ones. InstallHooks assigns the slots of the core,
 * economy, services, features and scene layers; the two InstallDeviceLanguage overloads set the
 * reference data's language slot separately. Most slots hold small lambdas that look up their
 * singleton when called, not when installed, so installing them does not itself fetch a manager or
 * window.
 */
#include "app/install_hooks.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/core_hooks.h"
#include "core/send.h"
#include "economy/economy_hooks.h"
#include "economy/factory_mgr.h"
#include "engine/native/device_language.h"
#include "features/achievement_mgr.h"
#include "features/features_hooks.h"
#include "features/guide_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/mission_type.h"
#include "refdata/refdata_hooks.h"
#include "scene/factory_view_mgr.h"
#include "scene/scene_hooks.h"
#include "services/my_ad_manager.h"
#include "services/my_event_manager.h"
#include "services/services_hooks.h"
#include "ui/factory_ui.h"
#include "ui/floor_ui.h"
#include "ui/loading_window.h"
#include "ui/new_floor_window.h"
#include "ui/offline_window.h"
#include "ui/robotic_ui.h"
#include "ui/sign_window.h"
#include "ui/window_mgr.h"
#include "ui/zub_msg_tip_window.h"

namespace bw::app {

void InstallHooks() {
  CoreHooks::totalIncome = [] { return FactoryMgr::Instance().TotalPerSecondIncome; };
  CoreHooks::playMinute = [] {
    // One unit of play time is added per call, so the mission's progress depends on the core
    // calling this once a minute.
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::PlayTime, 1.0, int32_t{0}});
  };
  CoreHooks::closeGroupWindow = [](int group) { WindowMgr::Instance().CloseGroupWindow(group); };
  CoreHooks::openWindow = [](std::string_view name) { WindowMgr::Instance().OpenWindow(name); };

  EconomyHooks::guideStep = [] { return GuideMgr::Instance().GuideID(); };
  EconomyHooks::isFinishGuide = [] { return GuideMgr::Instance().IsFinishGuide; };
  EconomyHooks::achievementProfit = [](int32_t factoryID) {
    return AchievementMgr::Instance().GetProfit(factoryID);
  };
  EconomyHooks::refreshFloorView = [](FloorInfo& floor) {
    FactoryViewMgr::Instance().RefreshFloorView(floor);
  };
  EconomyHooks::openNewFloorWindow = NewFloorWindow::OpenWin;
  // Closes the window only if it is open, but offers the waiting pop-ups either way. The offline
  // offer is asked first, so it comes ahead of the sign-in.
  EconomyHooks::closeNewFloorWindow = [] {
    if (WindowMgr::Instance().IsOpen(WindowMgr::ClassName<NewFloorWindow>()))
      WindowMgr::Instance().CloseWindow<NewFloorWindow>();
    // One pop-up at a time: the offer of the time away, then the sign-in, waited for the last announcement.
    OfflineWindow::ShowWaiting();
    SignWindow::ShowWaiting();
  };
  EconomyHooks::openOfflineWindow = [](int64_t offlineTime) {
    // With no window instance the call does nothing, and the time away passed in is not kept here.
    if (OfflineWindow* window = OfflineWindow::Instance()) window->OpenWindow(offlineTime);
  };
  EconomyHooks::trackCustomEvent = [](std::string_view eventName, Payload params) {
    MyEventManager::Instance().TrackCustomEvent(eventName, params);
  };
  EconomyHooks::sdkEvent = MyAdManager::SDKEvent;

  ServicesHooks::showNoAdTip = [] {
    if (ZubMsgTipWindow* tip = ZubMsgTipWindow::Instance()) tip->ShowNoAdTip();
  };

  FeaturesHooks::showTip = [](std::string_view key, std::span<const std::string> args) {
    if (ZubMsgTipWindow* tip = ZubMsgTipWindow::Instance()) tip->ShowTip(key, args);
  };
  FeaturesHooks::hasWindow = WindowMgr::HasWindow;

  SceneHooks::openWindowCount = [] { return static_cast<int32_t>(WindowMgr::Instance().openList.size()); };
  SceneHooks::createFactoryUI = FactoryUI::Create;
  SceneHooks::createFloorUI = FloorUI::Create;
  SceneHooks::createRoboticUI = RoboticUI::Create;
  SceneHooks::cutScene = LoadingWindow::CutScene;
}

// Both overloads assign the same slot, so the later call wins. This one reads the locale tag
// afresh whenever the language is asked for.
void InstallDeviceLanguage() {
  RefDataHooks::deviceLanguage = [] {
    return LanguageMgr::LanguageOfLocaleTag(engine::DeviceLanguage::LocaleTag());
  };
}

void InstallDeviceLanguage(std::string localeTag) {
  // The lambda owns the tag by move, so it stays valid after the caller's string is gone.
  RefDataHooks::deviceLanguage = [tag = std::move(localeTag)] {
    return LanguageMgr::LanguageOfLocaleTag(tag);
  };
}

}  // namespace bw::app
