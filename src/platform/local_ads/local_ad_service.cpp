/*
 * Plays a rewarded ad as a countdown, with a card if texts are supplied, and merely records an
 * interstitial. ShowRewarded starts the countdown; Advance, Complete or Close ends it through
 * Finish, which runs one of the two callbacks. The scene steps the service through Step, and time
 * is the sum of those steps.
 */
#include "platform/local_ads/local_ad_service.h"

#include <algorithm>
#include <utility>

#include "engine/scene/time.h"

namespace bw::platform {

namespace {

nlohmann::ordered_json ToJson(const engine::AnalyticsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace

// The later members read settings_ and not the parameter, which has been moved from by then. The
// cool-down starts in full, so the first ad waits for it too unless readiness is forced.
LocalAdService::LocalAdService(LocalAdSettings settings)
    : settings_(std::move(settings)),
      analytics_(settings_.analyticsPath),
      coolDownLeft_(settings_.coolDownSeconds) {
  engine::Scene::Current().AddSystem(engine::FramePhase::Routines, this);
}

// The scene holds a plain pointer to the service, which must be gone before the object is.
LocalAdService::~LocalAdService() { engine::Scene::Current().RemoveSystem(this); }

bool LocalAdService::IsRewardedReady() {
  if (settings_.rewardedOff || showing_ || readiness_ == Readiness::NotReady) return false;
  return readiness_ == Readiness::Ready || coolDownLeft_ <= 0.0;
}

void LocalAdService::ShowRewarded(std::string_view placement, std::function<void()> done,
                                  std::function<void()> failed) {
  if (!IsRewardedReady()) {
    Record(std::string(placement), "closed");
    // Kept for the next Advance, so the caller never hears of the refusal from inside its own
    // call.
    pendingFailure_ = std::move(failed);
    return;
  }
  showing_ = true;
  countdownLeft_ = settings_.countdownSeconds;
  done_ = std::move(done);
  failed_ = std::move(failed);
  showingPlacement_ = placement;
  if (settings_.cardTexts && settings_.countdownSeconds > 0.0) {
    // Made once and reused, so the tips go on in turn from ad to ad. The service owns the card, so
    // the captured pointer stays valid.
    if (!card_) card_ = std::make_unique<AdCard>([this] { Close(); });
    card_->Show(settings_.cardTexts(), countdownLeft_);
  }
}

bool LocalAdService::MayShowInterstitial() {
  // A negative time lets the ad through at once. With a gap of 60, one shown at 100 allows the
  // next from 160.
  return lastInterstitial_ < 0.0 || now_ - lastInterstitial_ >= settings_.interstitialGapSeconds;
}

void LocalAdService::ShowInterstitial() {
  lastInterstitial_ = now_;
  Record("Interstitial", "shown");
}

void LocalAdService::TrackEvent(std::string_view name, std::span<const engine::AnalyticsValue> params) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const engine::AnalyticsValue& v : params) list.push_back(ToJson(v));
  analytics_.Append(name, std::move(list));
}

void LocalAdService::TrackEvent(std::string_view name, const engine::AnalyticsProperties& properties) {
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (const auto& [key, v] : properties) map[key] = ToJson(v);
  analytics_.Append(name, std::move(map));
}

void LocalAdService::Step() { Advance(engine::Time::unscaledDeltaTime()); }

void LocalAdService::Advance(double seconds) {
  now_ += seconds;
  // The slot is emptied before the call, so a callback that asks again and is refused can store
  // its new failure.
  if (pendingFailure_) std::exchange(pendingFailure_, nullptr)();
  if (!showing_) {
    coolDownLeft_ = std::max(0.0, coolDownLeft_ - seconds);
    return;
  }
  countdownLeft_ -= seconds;
  // Returns at once, because Finish has hidden the card and its callback may already have started
  // another ad.
  if (countdownLeft_ <= 0.0) return Finish(true);
  if (card_) card_->SetSecondsLeft(countdownLeft_);
}

void LocalAdService::OnObjectDestroyed(engine::GameObject& go) {
  if (card_) card_->OnObjectDestroyed(go);
}

bool LocalAdService::Complete() {
  if (!showing_) return false;
  Finish(true);
  return true;
}

bool LocalAdService::Close() {
  if (!showing_) return false;
  Finish(false);
  return true;
}

void LocalAdService::Finish(bool completed) {
  showing_ = false;
  countdownLeft_ = 0.0;
  coolDownLeft_ = settings_.coolDownSeconds;
  if (card_) card_->Hide();
  Record(std::exchange(showingPlacement_, {}), completed ? "completed" : "closed");
  // The callback may ask for the next ad, so the service is settled first.
  std::function<void()> done = std::exchange(done_, nullptr);
  // Both are taken out although only one runs; otherwise the unused one would linger, and clearing
  // it after the call could wipe the next ad's.
  std::function<void()> failed = std::exchange(failed_, nullptr);
  std::function<void()>& callback = completed ? done : failed;
  if (callback) callback();
}

void LocalAdService::Record(std::string placement, std::string outcome) {
  requests_.push_back({std::move(placement), std::move(outcome)});
  // Drops the oldest entry, so the list never outgrows its capacity.
  if (requests_.size() > kRequestCapacity) requests_.pop_front();
}

}  // namespace bw::platform
