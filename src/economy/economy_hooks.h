// Calls from the economy model into the subsystems built on top of it (the
// tutorial, achievements, windows, the scene, analytics). The composition root
// installs them at start-up; with nothing installed a call does nothing and a
// query answers its stated default, so the model runs and is tested alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/payload.h"

namespace bw {

class FloorInfo;
class NewFloorInfo;

struct EconomyHooks {
  // The tutorial's current step (default 0) and whether it counts as finished (default false).
  static inline std::function<int32_t()> guideStep;
  static inline std::function<bool()> isFinishGuide;
  // The collected achievement profit of a factory (default 0).
  static inline std::function<float(int32_t factoryID)> achievementProfit;

  // The new-floor window's OpenWin, told once an announcement waits in
  // NewFloorQueue, and its close after OK; unset, announcements just wait there.
  static inline std::function<void(const NewFloorInfo&)> openNewFloorWindow;
  static inline std::function<void()> closeNewFloorWindow;
  // The offline window's OpenWindow with the counted away seconds.
  static inline std::function<void(int64_t offlineTime)> openOfflineWindow;
  // The current factory view refreshes one floor's view after a reset.
  static inline std::function<void(FloorInfo&)> refreshFloorView;
  // The platform frees assets nothing references any more (after a floor opens).
  static inline std::function<void()> unloadUnusedAssets;
  // Analytics: a custom event with its parameter list, and the SDK event with two numbers.
  static inline std::function<void(std::string_view eventName, Payload params)> trackCustomEvent;
  static inline std::function<void(std::string_view name, int32_t worldID, int32_t index)> sdkEvent;

  static int32_t GuideStep() { return guideStep ? guideStep() : 0; }
  static bool IsFinishGuide() { return isFinishGuide ? isFinishGuide() : false; }
  static float AchievementProfit(int32_t factoryID) {
    return achievementProfit ? achievementProfit(factoryID) : 0.0f;
  }

  // Unregisters every hook: the model alone again.
  static void Clear() {
    guideStep = nullptr;
    isFinishGuide = nullptr;
    achievementProfit = nullptr;
    openNewFloorWindow = nullptr;
    closeNewFloorWindow = nullptr;
    openOfflineWindow = nullptr;
    refreshFloorView = nullptr;
    unloadUnusedAssets = nullptr;
    trackCustomEvent = nullptr;
    sdkEvent = nullptr;
  }
};

}  // namespace bw
