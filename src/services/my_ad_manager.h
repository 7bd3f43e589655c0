// All of the game's contact with the ad service: rewarded ads by placement,
// interstitials, and the SDK's two-number event.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "services/ad_type.h"

namespace bw {

using Action = std::function<void()>;

class MyAdManager {
 public:
  static bool IsRewardADReady();
  // Not ready: the toast "No Ad Ready!" and nothing else. Otherwise the service
  // shows the ad of `type`'s placement and calls back later, on the frame loop.
  static void ShowRewardAD(AdType type, Action doneCallBack, Action failedCallBack);
  // Shown only when the service's pacing allows one now.
  static void ShowInterstitialAD();
  static void SDKEvent(std::string_view name, int32_t worldID, int32_t Index);
};

}  // namespace bw
