#include "app/local_ads_setup.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/native/paths.h"
#include "platform/local_ads/local_ad_service.h"

namespace bw::app {

void InstallLocalAds(const Options& options) {
  platform::LocalAdSettings settings;
  if (options.headless) {
    // Scripts and bots step frames as fast as they can: an ad is over at the next one.
    settings.coolDownSeconds = 0.0;
    settings.countdownSeconds = 0.0;
  }
  settings.rewardedOff = options.adsOff;
  if (!engine::Paths::DataDir().empty()) settings.analyticsPath = engine::Paths::DataFile("analytics.jsonl");
  engine::AdService::Install(std::make_unique<platform::LocalAdService>(std::move(settings)));
}

}  // namespace bw::app
