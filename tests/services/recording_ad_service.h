// An ad service that answers as told and keeps what it was asked, with the
// callbacks of the ad on screen for the test to end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/ad_service.h"

namespace bw::test {

class RecordingAdService : public engine::AdService {
 public:
  struct Event {
    std::string name;
    std::vector<engine::AnalyticsValue> params;
    engine::AnalyticsProperties properties;
  };

  bool ready = true;
  bool mayInterstitial = true;
  std::vector<std::string> placements;
  int interstitials = 0;
  std::vector<Event> events;
  std::function<void()> done, failed;

  bool IsRewardedReady() override { return ready; }
  void ShowRewarded(std::string_view placement, std::function<void()> d, std::function<void()> f) override {
    placements.emplace_back(placement);
    done = std::move(d);
    failed = std::move(f);
  }
  bool MayShowInterstitial() override { return mayInterstitial; }
  void ShowInterstitial() override { ++interstitials; }
  void TrackEvent(std::string_view name, std::span<const engine::AnalyticsValue> params) override {
    events.push_back({std::string(name), {params.begin(), params.end()}, {}});
  }
  void TrackEvent(std::string_view name, const engine::AnalyticsProperties& properties) override {
    events.push_back({std::string(name), {}, properties});
  }
};

}  // namespace bw::test
