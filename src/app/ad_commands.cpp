// The console's hold on the local ad simulator, and the ads of the state line.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "engine/ads/ad_service.h"
#include "platform/local_ads/local_ad_service.h"

namespace bw::app {

namespace {

using platform::LocalAdService;

// The cast gives null when the current ad service is of another type, so callers must test the
// result before using it.
LocalAdService* Simulator() { return dynamic_cast<LocalAdService*>(&engine::AdService::Current()); }

void Ad(Console& c, Console::Args args) {
  constexpr std::string_view usage = "usage: ad ready|notready|auto|complete|close";
  if (args.size() != 1) return c.Error(usage);
  LocalAdService* ads = Simulator();
  if (!ads) return c.Error("no local ad service in this run");
  const std::string& what = args[0];
  // Only "ready" is refused when rewarded ads are off; "notready" and "auto" still go through. The
  // test stands before the branches so that the readiness stays untouched on refusal.
  if (what == "ready" && ads->settings().rewardedOff) return c.Error("rewarded ads are off (--ads off)");
  if (what == "ready") {
    ads->SetReadiness(LocalAdService::Readiness::Ready);
  } else if (what == "notready") {
    ads->SetReadiness(LocalAdService::Readiness::NotReady);
  } else if (what == "auto") {
    ads->SetReadiness(LocalAdService::Readiness::Auto);
  } else if (what == "complete" || what == "close") {
    // The placement is copied while the ad is still showing, because the answer names it after the
    // ad has ended.
    const std::string placement = ads->showingPlacement();
    // Complete and Close report false when there was nothing to end, which becomes the error.
    if (!(what == "complete" ? ads->Complete() : ads->Close())) return c.Error("no ad on screen");
    return c.Ok(placement + (what == "complete" ? " completed" : " closed"));
  } else {
    return c.Error(usage);
  }
  // Only the three readiness words get here. The answer is what the service now reports, so "auto"
  // can answer either way.
  c.Ok(ads->IsRewardedReady() ? "ready" : "not ready");
}

// With another ad service the key is still written, as null, so a reader can tell that case from a
// simulator with no requests, which gives an empty array.
void WriteAds(nlohmann::ordered_json& state) {
  LocalAdService* ads = Simulator();
  if (!ads) {
    state["ads"] = nullptr;
    return;
  }
  nlohmann::ordered_json requests = nlohmann::ordered_json::array();
  for (const platform::AdRequest& r : ads->requests())
    requests.push_back({{"placement", r.placement}, {"outcome", r.outcome}});
  state["ads"] = {{"ready", ads->IsRewardedReady()},
                  {"showing", ads->showing() ? nlohmann::ordered_json(ads->showingPlacement()) : nullptr},
                  {"requests", std::move(requests)}};
}

}  // namespace

void RegisterAdCommands(Console& console) {
  console.Register(
      "ad",
      "ad ready|notready|auto|complete|close  steer the local ad service: hold readiness, or end "
      "the ad on screen",
      Ad);
  console.AddStateWriter(WriteAds);
}

}  // namespace bw::app
