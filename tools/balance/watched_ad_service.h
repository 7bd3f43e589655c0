// The simulated player's ad service: an ad is always offered and always
// watched to the end. The player's schedule counts the minutes an ad takes, so
// the reward lands as the player's visit asks for it.
#pragma once

#include "engine/ads/ad_service.h"

namespace bw::balance {

class WatchedAdService : public engine::AdService {
 public:
  bool IsRewardedReady() override { return true; }
  void ShowRewarded(std::string_view, std::function<void()> done, std::function<void()>) override {
    if (done) done();
  }
  bool MayShowInterstitial() override { return false; }
  void ShowInterstitial() override {}
  void TrackEvent(std::string_view, std::span<const engine::AnalyticsValue>) override {}
  void TrackEvent(std::string_view, const engine::AnalyticsProperties&) override {}
};

}  // namespace bw::balance
