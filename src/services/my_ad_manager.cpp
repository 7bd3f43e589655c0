/*
 * Forwards each request to whichever ad service is current, holding no state of its own.
 */
#include "services/my_ad_manager.h"

#include <array>
#include <utility>

#include "engine/ads/ad_service.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "services/services_hooks.h"

namespace bw {

using engine::AdService;

bool MyAdManager::IsRewardADReady() { return AdService::Current().IsRewardedReady(); }

void MyAdManager::ShowRewardAD(AdType type, Action doneCallBack, Action failedCallBack) {
  // Neither callback runs on this path, so callers must not wait for one.
  if (!IsRewardADReady()) {
    ServicesHooks::ShowNoAdTip();
    return;
  }
  AdService::Current().ShowRewarded(AdTypeName(type), std::move(doneCallBack), std::move(failedCallBack));
}

void MyAdManager::ShowInterstitialAD() {
  engine::Debug::Log("Inter");
  AdService& service = AdService::Current();
  // A refused request is dropped, not queued.
  if (service.MayShowInterstitial()) service.ShowInterstitial();
}

void MyAdManager::SDKEvent(std::string_view name, int32_t worldID, int32_t Index) {
  // Sent as text and without keys, so the order, world first, carries the meaning.
  const std::array<engine::AnalyticsValue, 2> params = {engine::ToText(worldID), engine::ToText(Index)};
  AdService::Current().TrackEvent(name, params);
}

}  // namespace bw
