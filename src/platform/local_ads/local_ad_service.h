// The desktop's ad service: no network and no advertiser. A rewarded "ad" is a
// countdown of frame time that completes unless it is closed first, shown in
// a window as a card with one of the game's tips; a new one is ready a short
// cool-down after start and after each ad. Interstitials are
// paced, and analytics go to the local analytics file. Readiness and outcome
// can be steered (the console's `ad` command and tests).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/scene/scene.h"
#include "platform/local_ads/ad_card.h"
#include "platform/local_ads/analytics_file.h"

namespace bw::platform {

struct LocalAdSettings {
  // Seconds before the first rewarded ad and between two.
  double coolDownSeconds = 3.0;
  // Seconds a rewarded ad runs before it completes; 0 completes it at the next frame.
  double countdownSeconds = 5.0;
  double interstitialGapSeconds = 60.0;
  // --ads off: no rewarded ad is ever ready.
  bool rewardedOff = false;
  // Empty keeps no analytics.
  std::string analyticsPath = {};
  // The card's texts in the current language, asked for at each ad; unset shows
  // no card (headless runs, where an ad is over at the next frame).
  std::function<AdCardTexts()> cardTexts = {};
};

// One ad the service has finished, for the console's state line.
struct AdRequest {
  std::string placement;  // "Interstitial" for an interstitial
  std::string outcome;    // "completed", "closed" or, for an interstitial, "shown"
};

class LocalAdService : public engine::AdService, public engine::FrameSystem {
 public:
  enum class Readiness { Auto, Ready, NotReady };
  static constexpr std::size_t kRequestCapacity = 20;

  // Runs on the frames of the current scene from now on.
  explicit LocalAdService(LocalAdSettings settings);
  ~LocalAdService() override;

  bool IsRewardedReady() override;
  void ShowRewarded(std::string_view placement, std::function<void()> done,
                    std::function<void()> failed) override;
  bool MayShowInterstitial() override;
  void ShowInterstitial() override;
  void TrackEvent(std::string_view name, std::span<const engine::AnalyticsValue> params) override;
  void TrackEvent(std::string_view name, const engine::AnalyticsProperties& properties) override;

  // One frame's unscaled time.
  void Step() override;
  void OnObjectDestroyed(engine::GameObject& go) override;
  void Advance(double seconds);

  // Auto follows the cool-down; Ready and NotReady hold until changed.
  void SetReadiness(Readiness readiness) { readiness_ = readiness; }
  bool showing() const { return showing_; }
  // The placement on screen; empty with none.
  const std::string& showingPlacement() const { return showingPlacement_; }
  // The newest last.
  const std::deque<AdRequest>& requests() const { return requests_; }
  // The ad on screen ends now: completed (the reward) or closed (none). False with none on screen.
  bool Complete();
  bool Close();
  double countdownLeft() const { return countdownLeft_; }
  const LocalAdSettings& settings() const { return settings_; }
  // Whether the ad's card is on screen.
  bool cardShown() const { return card_ && card_->shown(); }

 private:
  void Finish(bool completed);
  void Record(std::string placement, std::string outcome);

  LocalAdSettings settings_;
  AnalyticsFile analytics_;
  Readiness readiness_ = Readiness::Auto;
  double coolDownLeft_;
  bool showing_ = false;
  std::string showingPlacement_;
  double countdownLeft_ = 0.0;
  std::function<void()> done_;
  std::function<void()> failed_;
  // A request made while none was ready fails at the next frame.
  std::function<void()> pendingFailure_;
  double now_ = 0.0;
  double lastInterstitial_ = -1.0;
  std::deque<AdRequest> requests_;
  std::unique_ptr<AdCard> card_;  // made for the first ad that shows one
};

}  // namespace bw::platform
