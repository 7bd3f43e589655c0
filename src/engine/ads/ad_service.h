// The outside ad and analytics service, as the game needs it: rewarded ads at
// named placements, paced interstitials and custom events. The app installs the
// service the build ships; until then the null service shows nothing and
// tracks nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace bw::engine {

// One parameter of an analytics event.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue, std::less<>>;

class AdService {
 public:
  virtual ~AdService() = default;

  virtual bool IsRewardedReady() = 0;
  // Exactly one of the callbacks is called later, on the frame-loop thread:
  // `done` once the player earned the reward, `failed` when the ad did not
  // complete. Either may be empty.
  virtual void ShowRewarded(std::string_view placement, std::function<void()> done,
                            std::function<void()> failed) = 0;
  // The service's own pacing decides.
  virtual bool MayShowInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void TrackEvent(std::string_view name, std::span<const AnalyticsValue> params) = 0;
  virtual void TrackEvent(std::string_view name, const AnalyticsProperties& properties) = 0;

  static AdService& Current();
  // Null puts the null service back.
  static void Install(std::unique_ptr<AdService> service);
};

// Never ready, never paces an interstitial in, drops every event.
class NullAdService : public AdService {
 public:
  bool IsRewardedReady() override { return false; }
  void ShowRewarded(std::string_view, std::function<void()>, std::function<void()>) override {}
  bool MayShowInterstitial() override { return false; }
  void ShowInterstitial() override {}
  void TrackEvent(std::string_view, std::span<const AnalyticsValue>) override {}
  void TrackEvent(std::string_view, const AnalyticsProperties&) override {}
};

}  // namespace bw::engine
